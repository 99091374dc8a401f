/*
 * Turns objects in three ways: a steady spin, facing a point, and following a finger around the
 * object's centre on the screen.
 */
#include "show/behaviours/Turners.h"

#include "render/Camera.h"
#include "scene/World.h"

namespace arshow {

void ModelRotate::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("speed", speed).Add("axis", axis).Add("space", space);
}

ModelRotate& ModelRotate::SetAxis(RotateAxis value) {
    axis = value;
    if (axis == RotateAxis::X) axisv3 = kRight;
    if (axis == RotateAxis::Y) axisv3 = kUp;
    if (axis == RotateAxis::Z) axisv3 = kForward;
    return *this;
}

ModelRotate& ModelRotate::SetSpeed(float value) {
    speed = value;
    return *this;
}

void ModelRotate::SetValue(const RotateFormate& rotateFormate) {
    // The axis goes through SetAxis because Update turns about axisv3, which would otherwise keep
    // the old direction.
    SetSpeed(rotateFormate.speed).SetAxis(rotateFormate.axis);
    space = rotateFormate.space;
}

void ModelRotate::Update() { Self()->Rotate(axisv3 * speed * Time::Delta(), space); }

void LookAtCamera::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("point", point);
}

void LookAtCamera::Awake() {
    // The main camera is looked up only here, so a later change of main camera is not followed.
    if (!point) point = Camera::Main()->Self();
}

void OneFingerRotate::Awake() {
    Use.SetUp(Self(), 1);
    initAngleY = Self()->LocalEulerAngles().y;
}

void OneFingerRotate::Update() {
    const Fingers fingers = Use.Current();
    if (fingers.empty()) return;
    const Vector2 center = Camera::Main()->WorldToScreen(Self()->Position());
    const float angle = DirectionDegrees(fingers.front()->position - center);
    // The angle is set outright, not added up: a finger at 30 degrees with a start of 10 gives
    // -40. Tilt about x and z is reset to 0.
    Self()->SetLocalEulerAngles({0, -(angle + initAngleY), 0});
}

}  // namespace arshow
