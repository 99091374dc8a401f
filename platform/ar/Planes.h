#pragma once

#include <span>
#include <vector>

#include "device/Device.h"

// The planes that the device has seen so far, and rays cast at them, for every kind of session. All is in the
// space of the device's motion.
namespace arshow {

/// Which planes a session looks for.
enum class PlaneFinding { Horizontal, Vertical, Both };
inline auto EnumNames(PlaneFinding) { return std::array{"Horizontal", "Vertical", "Both"}; }

struct PlaneHit {
    /// The id of the plane that was hit.
    int plane = 0;
    /// Its y axis is the plane's normal. Its z points up a wall, and away from the viewer on a level plane.
    Pose pose;
    float distance = 0;
    /// Whether it lies on the part of the plane that has been seen.
    bool insidePolygon = false;

    Vector3 Normal() const { return pose.rotation * kUp; }
};

/// Tells of each plane once.
class NewPlanes {
public:
    /// The ids of those that have come since the last call. Valid until the next.
    std::span<const int> Take(PlaneFinding finding);

private:
    std::vector<int> known;
};

/// Whether the device has all that finding planes takes.
bool DeviceFindsPlanes();

/// Null when the device has no such plane now. Not to be kept beyond the call.
const DevicePlane* FindPlane(int id);

/// Refills `hits` with where a ray meets the planes, extended without end, from their front; nearest first.
void CastAtPlanes(const Ray& ray, PlaneFinding finding, std::vector<PlaneHit>& hits);

}  // namespace arshow
