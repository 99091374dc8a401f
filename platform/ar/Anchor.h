#pragma once

#include "ar/Planes.h"
#include "scene/Component.h"

namespace arshow {

/// A place on a plane, which goes along when the device corrects that plane.
class Anchor final : public Resource {
public:
    explicit Anchor(const PlaneHit& hit);

    /// Nothing once it is detached, or while its plane is not tracked.
    std::optional<Pose> TrackedPose() const;
    void Detach() { plane.reset(); }

private:
    std::optional<int> plane;
    Pose onPlane;
};

/// Keeps its object on an anchor while that is tracked: lying flat, and turned as the anchor is.
class AnchorFollower final : public Component {
public:
    /// Takes effect at once.
    void Follow(Shared<Anchor> followed);

protected:
    void Update() override;

private:
    Shared<Anchor> anchor;
};

}  // namespace arshow
