#pragma once

#include "media/AudioSource.h"
#include "physics/Physics.h"
#include "physics/RigidBody.h"

namespace arshow {

/// Points a flying arrow along its way and sticks it into what it hits. It gives up once the arrow is slow.
class ArrowStuck final : public Component, public ContactListener {
public:
    void Fields(FieldList& fields) override;
    void OnCollision(const Collision& collision) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void Strike(const RayHit& target, float speed);
    void StickInto(const Ref<SceneObject>& object, Vector3 point);

    /// What it last found ahead.
    std::optional<RayHit> hit;
    Shared<AudioClip> hitSound;
    Ref<RigidBody> body;
    Ref<BoxCollider> box;
    Ref<AudioSource> audioSource;
};

}  // namespace arshow
