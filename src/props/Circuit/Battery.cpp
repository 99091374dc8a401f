/*
 * Turns a battery after the finger that has selected it and reports to the circuit when that
 * finger lifts. Follow() handles the movement and Snap() the release. Both turn it through
 * TurnTo(), which keeps the stored turn and the object's rotation in step.
 */
#include "props/Circuit/Battery.h"

#include <cmath>

#include "core/Luck.h"
#include "props/Circuit/Circuit.h"
#include "touch/Input.h"

namespace arshow {

void Battery::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("interval", interval).Add("targetAngle", targetAngle);
}

void Battery::Awake() {
    // Has to be set by now, because Circuit::Start() reads it.
    targetAngle = 90;
    boxCollider = Self()->GetBelow<BoxCollider>();
    selectable = Get<Selectable>();
    circuit = Self()->Parent()->Get<Circuit>();
    Input::Get().fingerUpdate.ListenWhileEnabled(this, [this](const auto& finger) { Follow(finger); });
    Input::Get().fingerUp.ListenWhileEnabled(this, [this](const auto& finger) { Snap(finger); });
}

void Battery::Start() {
    initAngleY = Self()->LocalEulerAngles().y;
    // With an interval of 10 the turn lies between -80 and 80, short of either fit.
    TurnTo(Luck::Get().Between(interval - targetAngle, targetAngle - interval));
    SetSelectable(true);
}

void Battery::Follow(const Ref<Finger>& finger) {
    if (!selectable->IsSelectedBy(finger)) return;
    const Vector3 center = Camera::Main()->WorldToScreen(Self()->Position());
    // The sign is reversed: a direction of 90 with an initAngleY of 0 gives a turn of -90.
    TurnTo(-(GetAngle(center, {finger->position, 0}) + initAngleY));
}

void Battery::Snap(const Ref<Finger>& finger) {
    if (!selectable->IsSelectedBy(finger)) return;
    // With an interval of 10, a turn of -84 becomes exactly -90, while 70 stays as it is. The sign
    // decides which of the two fits it takes.
    if (std::abs(std::abs(turn) - targetAngle) <= interval) TurnTo(std::copysign(targetAngle, turn));
    circuit->CompareBatteryAngle();
}

void Battery::TurnTo(float degrees) {
    // Brings the turn into [-180, 180): 270 becomes 450, wraps to 90 and ends as -90.
    turn = WrapDegrees(degrees + 180) - 180;
    Self()->SetLocalEulerAngles({180, turn, 90});
}

void Battery::SetSelectable(bool on) {
    boxCollider->SetEnabled(on);
    selectable->SetEnabled(on);
}

}  // namespace arshow
