#pragma once

#include <limits>
#include <optional>

#include "core/Service.h"
#include "physics/Collider.h"

namespace arshow {

class Catalog;

struct RayHit {
    Ref<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    /// Zero unless a mesh collider was hit.
    Vector2 textureCoord;
};

/// Every layer but 2, which is for objects that rays pass through.
inline constexpr int kRayLayers = ~(1 << 2);

struct RayFilter {
    float maxDistance = std::numeric_limits<float>::infinity();
    int layers = kRayLayers;
    bool triggers = true;
};

class Physics : public Service<Physics> {
public:
    static constexpr float kStepSeconds = 0.02f;

    Physics();
    ~Physics();

    /// The nearest live collider along a ray, where its object is now. One that holds the ray's origin is not
    /// hit.
    std::optional<RayHit> Raycast(const Ray& ray, const RayFilter& filter = {});

    /// Runs the fixed steps that are due and reports contacts. What code moved since the last frame is swept
    /// along its way, so nothing passes through a trigger unnoticed.
    void Step(float seconds);

private:
    std::unique_ptr<class Dynamics> dynamics;
    std::unique_ptr<class Triggers> triggers;
    float unsimulated = 0;
};

void RegisterPhysics(Catalog& catalog);

}  // namespace arshow
