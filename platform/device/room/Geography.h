#pragma once

#include "device/room/RoomPlan.h"

namespace arshow {

/// What a satellite receiver reads at a point of the room.
LocationFix FixAt(const RoomLocation& location, Vector3 point);

/// What the compass and the gyroscope of a camera read that is turned so in the room.
Orientation OrientationAt(const RoomLocation& location, Quaternion rotation);

}  // namespace arshow
