/*
 * Keeps three sliders, three number fields and the object's local rotation in agreement. Slider
 * moves and typed text both lead to SetAngle, which stores the one angle, rewrites the fields and
 * sets the rotation from all three stored angles.
 */
#include "TrackCollect/RotateInput.h"

#include <algorithm>

#include "core/Text.h"

namespace arshow {

void RotateInput::Awake() {
    sliderX = Child<Slider>("SliderX");
    sliderY = Child<Slider>("SliderY");
    sliderZ = Child<Slider>("SliderZ");
    inputX = Child<InputField>("InputFields/XInputField");
    inputY = Child<InputField>("InputFields/YInputField");
    inputZ = Child<InputField>("InputFields/ZInputField");
}

void RotateInput::Start() {
    sliderX->changed.Listen(this, [this](float value) { SetX(value); });
    sliderY->changed.Listen(this, [this](float value) { SetY(value); });
    sliderZ->changed.Listen(this, [this](float value) { SetZ(value); });
    inputX->editEnded.Listen(this, [this](const std::string& text) { InputX(text); });
    inputY->editEnded.Listen(this, [this](const std::string& text) { InputY(text); });
    inputZ->editEnded.Listen(this, [this](const std::string& text) { InputZ(text); });
    ShowAngles();
    Hide();
}

void RotateInput::Refresh() {
    const Vector3 angles = controlObj->LocalEulerAngles();
    // The stored angle is assigned before the slider gets it, so a change the slider reports back
    // finds both values equal in SetAngle and stops there.
    sliderX->SetValue(currentX = angles.x);
    sliderY->SetValue(currentY = angles.y);
    sliderZ->SetValue(currentZ = angles.z);
    ShowAngles();
}

void RotateInput::SetAngle(float& angle, float degrees) {
    // A slider that only catches up with the object must not rebuild its rotation.
    if (degrees == angle || !BeginEdit()) return;
    angle = degrees;
    ShowAngles();
    controlObj->SetLocalEulerAngles({currentX, currentY, currentZ});
}

void RotateInput::TypeAngle(Slider& slider, const std::string& text) {
    // Typing 400 moves the slider to 360, and the slider's listener then makes the edit.
    if (const auto number = TypedNumber(text)) slider.SetValue(std::clamp(*number, 0.0f, 360.0f));
    // Runs for unusable text and refused edits too, so the field falls back to the stored angle.
    ShowAngles();
}

void RotateInput::ShowAngles() {
    constexpr int kDecimals = 1;
    inputX->SetText(FormatFixed(currentX, kDecimals));
    inputY->SetText(FormatFixed(currentY, kDecimals));
    inputZ->SetText(FormatFixed(currentZ, kDecimals));
}

}  // namespace arshow
