/*
 * Turns differences in degrees into metres on the ground, and waits for a location fix. `AwaitFix`
 * leaves the service running, so its callers stop it when they are destroyed.
 */
#include "scanning/location/Geography.h"

#include "ui/DebugText.h"

namespace arshow {

GroundOffset OffsetBetween(GpsUtil::LatLon from, GpsUtil::LatLon to) {
    // Meridians close in toward the poles: at latitude 60, 0.001 degrees is about 111 m north but
    // only 56 m east.
    const double middle = DegreesToRadians(from[0] + to[0]) * 0.5;
    return {.north = DegreesToRadians(to[0] - from[0]) * kEarthRadius,
            .east = DegreesToRadians(to[1] - from[1]) * kEarthRadius * std::cos(middle)};
}

Routine AwaitFix(std::function<void(const LocationFix&)> onFix,
                 std::function<void(const std::string& failure)> onFailure) {
    const auto fail = [&](const std::string& failure) {
        if (onFailure) onFailure(failure);
    };
    Device& device = Device::Get();
    if (!device.IsLocationAllowed()) {
        fail("Location services are switched off");
        co_return;
    }
    device.StartLocation();

    // The state is polled once a second; leaving Initializing early ends the wait with some left.
    int waitsLeft = 20;
    for (; waitsLeft > 0 && device.LocationState() == LocationStatus::Initializing; --waitsLeft)
        co_await Seconds(1);

    if (waitsLeft == 0) {
        LogInfo("Timed out");
        fail("The location service timed out");
    } else if (device.LocationState() != LocationStatus::Running) {
        DebugText::Log("Unable to determine device location");
        fail("Unable to determine device location");
    } else {
        onFix(device.LastFix());
    }
}

}  // namespace arshow
