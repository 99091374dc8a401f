#pragma once

#include "media/AudioSource.h"

// Small behaviours for the archery games' templates.
namespace arshow {

/// Activates an object two seconds after its own start.
class Test final : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    void Start() override;

private:
    Ref<SceneObject> gw;
    // Templates may set these two, to no effect.
    Shared<AudioClip> gwSound;
    Ref<AudioSource> audioSource;
};

/// Moves its object along that object's forward axis.
class MoveForward final : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    void Update() override;

private:
    /// Units a second.
    float speed = 5;
};

}  // namespace arshow
