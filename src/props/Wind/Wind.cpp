/*
 * Moves a gust through the scene and passes its particles' hits on to windmills.
 */
#include "props/Wind/Wind.h"

#include "animation/ParticleSystem.h"
#include "props/Wind/Windmill.h"
#include "scene/World.h"

namespace arshow {

void Wind::Awake() {
    Get<ParticleSystem>()->collided.Listen(this, [](const Ref<SceneObject>& hit) {
        if (const auto windmill = hit->Find<Windmill>()) windmill->Rotate();
    });
}

void WindEffect::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("speed", speed).Add("distanceDestory", distanceDestory);
}

void WindEffect::Update() {
    // The camera's direction is read anew each frame, so a gust in flight bends when the camera
    // turns.
    Self()->Translate(Camera::Main()->Self()->Forward() * speed * Time::Delta(), Space::World);
    if (glm::distance(Self()->Position(), initPos) >= distanceDestory) Self()->Destroy();
}

}  // namespace arshow
