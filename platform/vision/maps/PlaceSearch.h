#pragma once

#include "vision/features/DescriptorIndex.h"
#include "vision/maps/PoseFit.h"

namespace arshow::mapping {

/// Finds a camera among a map's points with no idea where it is. Both the map and the device's motion are
/// level, so `attitude`, the camera's rotation as the device feels it, is right but for the heading.
std::optional<PoseFit> SearchPlace(const View& view, Quaternion attitude, std::span<const MapPoint> points,
                                   const DescriptorIndex& index);

}  // namespace arshow::mapping
