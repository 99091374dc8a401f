#include "device/room/Geography.h"

#include <cmath>

namespace arshow {
namespace {

constexpr double kEarthRadius = 6378137;
constexpr float kAccuracyMetres = 1;
/// East, up and north, in microtesla: it points north and into the ground, as it does at middle latitudes.
const Vector3 kEarthField{0, -35, 33};

/// Turns the room's axes into east, up and north.
Quaternion ToEarth(const RoomLocation& location) { return AngleAxis(location.heading, kUp); }

}  // namespace

LocationFix FixAt(const RoomLocation& location, Vector3 point) {
    const Vector3 offset = ToEarth(location) * point;
    const double parallelRadius = kEarthRadius * std::cos(glm::radians(location.latitude));
    return {.latitude = location.latitude + glm::degrees(offset.z / kEarthRadius),
            .longitude = location.longitude + glm::degrees(offset.x / parallelRadius),
            .altitude = offset.y,
            .horizontalAccuracy = kAccuracyMetres};
}

Orientation OrientationAt(const RoomLocation& location, Quaternion rotation) {
    const Quaternion attitude = ToEarth(location) * rotation;
    const Quaternion toCamera = glm::conjugate(attitude);
    return {.magneticHeading = ToEuler(attitude).y,
            .magneticField = toCamera * kEarthField,
            .gravity = toCamera * -kUp,
            .attitude = attitude};
}

}  // namespace arshow
