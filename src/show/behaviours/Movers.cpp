/*
 * Moves objects by themselves, either at a constant speed up to a local height or by a tween. The
 * vertical movers work out their speed once in Start, and Update then passes Advance the end test
 * and the direction.
 */
#include "show/behaviours/Movers.h"

#include "scene/World.h"

namespace arshow {

void VerticalMove::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("currenty", currenty).Add("speed", speed).Add("time", time);
}

void VerticalMove::Advance(bool arrived, Vector3 direction) {
    // Arrival is tested before the step, so the last step may pass the height by part of a frame's
    // move.
    if (!arrived) return Self()->Translate(direction * speed * Time::Delta());
    moveEnd.Raise();
    Self()->SetActive(false);
}

void MoveUp::Start() {
    const auto parent = Self()->Parent();
    // The local distance is scaled by the parent: from -1 to 1 in 2 seconds under a parent of
    // scale 0.5 gives a speed of 0.5.
    speed = (currenty - Self()->LocalPosition().y) / time * (parent ? parent->LocalScale().x : 1);
}

void MoveUp::Update() { Advance(Self()->LocalPosition().y >= currenty, Self()->Up()); }

void MoveDown::Start() { speed = (currenty + Self()->LocalPosition().y) / time * Self()->LocalScale().x; }

void MoveDown::Update() { Advance(Self()->LocalPosition().y <= -currenty, -kUp); }

void ModelMove::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("movetarget", movetarget).Add("loopType", loopType).Add("loopCount", loopCount);
    fields.Add("duration", duration);
}

void ModelMove::Start() {
    // The target's position is read once, so the tween does not follow a target that moves later.
    TweenLocalPosition(Self(), movetarget->LocalPosition(), duration).SetLoops(loopCount, loopType);
}

}  // namespace arshow
