/*
 * An anchor keeps the hit's pose relative to its plane, so multiplying by the plane's present pose
 * gives a place that follows the device's corrections; a follower reads it at each update and
 * stays put while there is none.
 */
#include "ar/Anchor.h"

namespace arshow {

Anchor::Anchor(const PlaneHit& hit) : plane(hit.plane) {
    if (const DevicePlane* seen = FindPlane(hit.plane)) onPlane = seen->pose.Inverse() * hit.pose;
}

std::optional<Pose> Anchor::TrackedPose() const {
    const DevicePlane* seen = plane ? FindPlane(*plane) : nullptr;
    if (!seen) return {};
    return seen->pose * onPlane;
}

void AnchorFollower::Follow(Shared<Anchor> followed) {
    anchor = std::move(followed);
    Update();
}

void AnchorFollower::Update() {
    const std::optional<Pose> pose = anchor ? anchor->TrackedPose() : std::nullopt;
    if (!pose) return;
    const Vector3 angles = ToEuler(pose->rotation);
    Self()->SetWorldPose({pose->position, FromEuler({90, angles.y, angles.z})});
}

}  // namespace arshow
