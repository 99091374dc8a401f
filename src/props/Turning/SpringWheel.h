#pragma once

#include "animation/Tween.h"
#include "touch/Finger.h"

namespace arshow {

/// A part that one finger turns about its own z axis, and that springs back when let go. Angles are degrees,
/// clockwise on the screen, from whichever side the part is seen.
class SpringWheel {
public:
    SpringWheel() = default;
    /// `initRotation` is its rest position, as local Euler angles.
    SpringWheel(const Ref<SceneObject>& part, Vector3 initRotation)
        : part(part), rest(FromEuler(initRotation)) {}

    bool IsAtRest() const { return stage == Stage::AtRest; }
    bool IsHeldBy(const Ref<Finger>& other) const { return stage == Stage::Held && finger == other; }
    /// Its finger is gone and nobody has let go: the finger lifted while the part was hidden.
    bool IsAbandoned() const { return stage == Stage::Held && !finger; }

    void Grab(const Ref<Finger>& holder);
    /// How far its finger has gone round it, in [0, 360).
    float FingerAngle() const;
    void TurnTo(float degrees);
    /// Sends it back the way it came.
    void LetGo();
    /// True once after each LetGo(), when it is at rest again.
    bool ComesToRest();

private:
    enum class Stage { AtRest, Held, Returning };

    /// On the screen, from the part to its finger.
    Vector2 ToFinger() const;

    Ref<SceneObject> part;
    Quaternion rest;
    Stage stage = Stage::AtRest;
    Ref<Finger> finger;
    /// ToFinger() when it was grabbed.
    Vector2 start;
    /// The end of the z axis that points at the viewer: a positive turn about it is clockwise.
    Vector3 axis;
    float angle = 0;
    Tween spring;
};

}  // namespace arshow
