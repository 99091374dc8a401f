/*
 * Answers ray queries and drives the physics of a frame. Step() notes new colliders, runs the
 * fixed steps that are due, then looks at the triggers once. Time short of a whole step is carried
 * over.
 */
#include "physics/Physics.h"

#include "physics/Dynamics.h"
#include "physics/Triggers.h"
#include "scene/Catalog.h"
#include "scene/World.h"

namespace arshow {
namespace {

/// After a long stall the bodies lose time rather than make the next frame long too.
constexpr float kMostSecondsPerFrame = 0.25f;

bool Passes(const Collider& collider, const RayFilter& filter) {
    const unsigned layer = collider.Self()->layer;
    // The limit of 32 keeps the shift defined.
    return layer < 32 && (static_cast<unsigned>(filter.layers) >> layer & 1) &&
           (filter.triggers || !collider.isTrigger);
}

}  // namespace

Physics::Physics() : dynamics(std::make_unique<Dynamics>()), triggers(std::make_unique<Triggers>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::Raycast(const Ray& ray, const RayFilter& filter) {
    std::optional<RayHit> nearest;
    for (const auto& collider : World::Get().Live<Collider>()) {
        if (!Passes(*collider, filter)) continue;
        const Matrix toLocal = collider->Self()->WorldToLocal();
        // The direction is not normalized again, so hits on objects of different scale compare
        // directly. At scale 2, a face 4 away is 2 away locally, and a direction of 1 becomes 0.5:
        // 2 / 0.5 = 4.
        const auto hit =
            collider->Intersect(toLocal * Vector4(ray.origin, 1), toLocal * Vector4(ray.direction, 0));
        if (!hit || !(hit->along <= (nearest ? nearest->distance : filter.maxDistance))) continue;

        // With the vector on the left the matrix acts transposed, which keeps normals upright
        // under uneven scale.
        const Vector3 normal = glm::normalize(Vector3(Vector4(hit->normal, 0) * toLocal));
        nearest = {collider, ray.At(hit->along), normal, hit->along, hit->textureCoord};
    }
    return nearest;
}

void Physics::Step(float seconds) {
    triggers->Greet(World::Get().Live<Collider>());
    unsimulated += std::min(seconds, kMostSecondsPerFrame);
    // From 0.05 seconds two steps run and 0.01 stays.
    for (; unsimulated >= kStepSeconds; unsimulated -= kStepSeconds) Guarded([&] { dynamics->Step(); });
    triggers->Step(World::Get().Live<Collider>());
}

void RegisterPhysics(Catalog& catalog) {
    catalog.AddComponents<BoxCollider, SphereCollider, MeshCollider, RigidBody>();
}

}  // namespace arshow
