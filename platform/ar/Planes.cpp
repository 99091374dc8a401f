/*
 * Reads the planes of the device's present frame, tells level from upright ones and casts rays at
 * them. The planes belong to the frame, so they are looked up anew for each question, and only ids
 * are remembered between calls.
 */
#include "ar/Planes.h"

#include <algorithm>
#include <cmath>

namespace arshow {
namespace {

/// The sine of the ten degrees by which a plane may lean and still count as level or as upright.
constexpr float kLean = 0.174f;

std::span<const DevicePlane> DevicePlanes() {
    const DeviceFrame* frame = Device::Get().Frame();
    return frame ? std::span(frame->planes) : std::span<const DevicePlane>();
}

Vector3 NormalOf(const DevicePlane& plane) { return plane.pose.rotation * kUp; }
// The cross product of two unit vectors is as long as the sine of their angle, so a ceiling, whose
// normal points down, counts as level too.
bool IsLevel(const DevicePlane& plane) { return glm::length(glm::cross(NormalOf(plane), kUp)) < kLean; }
bool IsUpright(const DevicePlane& plane) { return std::abs(NormalOf(plane).y) < kLean; }

bool IsWanted(const DevicePlane& plane, PlaneFinding finding) {
    // Even Both leaves out a plane that is neither, such as one sloping at 45 degrees.
    return (finding != PlaneFinding::Vertical && IsLevel(plane)) ||
           (finding != PlaneFinding::Horizontal && IsUpright(plane));
}

/// For a convex outline that runs either way round.
bool Encloses(const std::vector<Vector2>& outline, Vector2 point) {
    // A point inside lies on the same side of every edge. In the square (0,0), (1,0), (1,1),
    // (0,1), the point (0.5, 0.5) gives 0.5 for each edge and is inside; (2, 0.5) gives 0.5 for
    // the first and -1 for the second, so it is outside. An empty outline encloses nothing.
    bool left = false, right = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 edge = outline[(i + 1) % outline.size()] - outline[i], toPoint = point - outline[i];
        const float side = edge.x * toPoint.y - edge.y * toPoint.x;
        left |= side > 0;
        right |= side < 0;
    }
    return left != right;
}

Quaternion HitRotation(const DevicePlane& plane, const Ray& ray) {
    const Vector3 normal = NormalOf(plane);
    const Vector3 wanted = IsLevel(plane) ? ray.direction : kUp;
    const Vector3 along = wanted - normal * glm::dot(wanted, normal);
    // What is left of the wanted direction nearly vanishes when looking straight down at a floor;
    // the plane's own rotation then stands in, as no heading can be had from it.
    return glm::length(along) < 1e-3f ? plane.pose.rotation : LookRotation(along, normal);
}

}  // namespace

std::span<const int> NewPlanes::Take(PlaneFinding finding) {
    const std::size_t before = known.size();
    for (const DevicePlane& plane : DevicePlanes()) {
        // A plane of an unwanted kind is not noted, so it still counts as new if a later call
        // wants it.
        if (IsWanted(plane, finding) && std::ranges::count(known, plane.id) == 0) known.push_back(plane.id);
    }
    // New ids are only ever appended, so those past the old size are the ones found in this call.
    return std::span(known).subspan(before);
}

bool DeviceFindsPlanes() {
    const DeviceAbilities device = Device::Get().Abilities();
    return device.camera && device.motion && device.planes;
}

const DevicePlane* FindPlane(int id) {
    const std::span<const DevicePlane> planes = DevicePlanes();
    const auto plane = std::ranges::find(planes, id, &DevicePlane::id);
    return plane == planes.end() ? nullptr : &*plane;
}

void CastAtPlanes(const Ray& ray, PlaneFinding finding, std::vector<PlaneHit>& hits) {
    hits.clear();
    for (const DevicePlane& plane : DevicePlanes()) {
        // A ray that runs along the plane or in the direction of its normal cannot meet its front.
        if (!IsWanted(plane, finding) || glm::dot(ray.direction, NormalOf(plane)) >= 0) continue;
        const std::optional<float> distance = ray.DistanceToPlane(plane.pose.position, NormalOf(plane));
        if (!distance) continue;
        // The outline is given in the plane's own space, where y is the normal, so x and z of the
        // local point are compared with it.
        const Vector3 point = ray.At(*distance), local = plane.pose.Inverse() * point;
        hits.push_back({plane.id,
                        {point, HitRotation(plane, ray)},
                        *distance,
                        Encloses(plane.polygon, {local.x, local.z})});
    }
    std::ranges::sort(hits, {}, &PlaneHit::distance);
}

}  // namespace arshow
