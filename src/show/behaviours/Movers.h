#pragma once

#include "animation/Tween.h"

// Behaviours that move their object.
namespace arshow {

/// Moves its object up or down once, then reports that and deactivates it.
class VerticalMove : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The local height that ends the move; for a move down, its negative.
    float currenty = 0;
    /// Worked out at the start, so that the move takes `time` seconds.
    float speed = 0;
    float time = 2;
    Event<> moveEnd;

protected:
    /// One frame's move along the object's own axes, or the end.
    void Advance(bool arrived, Vector3 direction);
};

class MoveUp final : public VerticalMove {
protected:
    void Start() override;
    void Update() override;
};

class MoveDown final : public VerticalMove {
protected:
    void Start() override;
    void Update() override;
};

/// Tweens its object to the local position of another.
class ModelMove final : public Component {
public:
    void Fields(FieldList& fields) override;

protected:
    void Start() override;

private:
    Ref<SceneObject> movetarget;
    LoopType loopType = LoopType::Restart;
    int loopCount = 0;
    float duration = 0;
};

}  // namespace arshow
