#include "props/AttackMonster/ArrowStuck.h"

namespace arshow {
namespace {

// In units a second.
constexpr float kSlowestInFlight = 0.5f;
constexpr float kSlowestThatSticks = 5;

constexpr float kLookAheadSeconds = 0.03f;
constexpr float kPushPerSpeed = 10;

}  // namespace

void ArrowStuck::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("hitSound", hitSound);
}

void ArrowStuck::Awake() {
    body = Get<RigidBody>();
    box = Get<BoxCollider>();
    audioSource = Get<AudioSource>();
}

void ArrowStuck::Update() {
    const float speed = glm::length(body->Velocity());
    if (speed <= kSlowestInFlight) return SetEnabled(false);

    const Ray ahead{Self()->Position(), Self()->Forward()};
    hit = Physics::Get().Raycast(ahead, {.maxDistance = speed * kLookAheadSeconds});
    if (hit && hit->collider->Body() != body) {
        Strike(*hit, speed);
    } else {
        Self()->SetRotation(LookRotation(body->Velocity()));
    }
}

void ArrowStuck::OnCollision(const Collision& collision) {
    // The body has been stopped by now, so its own speed says nothing about the impact.
    if (glm::length(collision.relativeVelocity) <= kSlowestThatSticks) return;
    const auto other = collision.other->Self();
    // Of two arrows that meet, both are told, and the other may stick in this one already.
    if (other->tag != "Player" && !other->IsBelow(*Self())) StickInto(other, collision.points.back());
}

void ArrowStuck::Strike(const RayHit& target, float speed) {
    audioSource->Play(hitSound);
    if (const auto struck = target.collider->Body())
        struck->AddForce(Self()->Forward() * speed * kPushPerSpeed);
    StickInto(target.collider->Self(), target.point);
}

void ArrowStuck::StickInto(const Ref<SceneObject>& object, Vector3 point) {
    box->SetEnabled(false);
    body->Freeze();
    Self()->SetPosition(point);
    Self()->SetParent(object);
    SetEnabled(false);
}

}  // namespace arshow
