#pragma once

#include "device/Device.h"
#include "scanning/location/GpsUtil.h"
#include "scene/Routine.h"

// What the location mode and its demo share.
namespace arshow {

/// In metres.
inline constexpr double kEarthRadius = 6378137;

constexpr double DegreesToRadians(double degrees) { return degrees * 0.017453292519943295; }

/// In metres.
struct GroundOffset {
    double north = 0;
    double east = 0;
};

/// The way from one place to another that is near enough for the ground between them to count as flat.
GroundOffset OffsetBetween(GpsUtil::LatLon from, GpsUtil::LatLon to);

/// Starts the location service, waits up to 20 seconds for it, and calls `onFix`; or, when the service is off,
/// fails or keeps it waiting, `onFailure` with what went wrong.
Routine AwaitFix(std::function<void(const LocationFix&)> onFix,
                 std::function<void(const std::string& failure)> onFailure = {});

}  // namespace arshow
