#include "TrackCollect/RotateInput.h"

#include <algorithm>

namespace arshow {
namespace {

constexpr int kDecimals = 1;

}  // namespace

void RotateInput::Awake() {
    FindFields("InputFields");
    sliders = {Child<Slider>("SliderX"), Child<Slider>("SliderY"), Child<Slider>("SliderZ")};
}

void RotateInput::Start() {
    AxisInput::Start();
    for (int axis = 0; axis < kAxes; ++axis) {
        sliders[axis]->changed.Listen(this, [this, axis](float degrees) {
            if (controlObj && degrees != current[axis]) SetAngle(axis, degrees);
        });
    }
    ShowNumbers(current, kDecimals);
    Hide();
}

void RotateInput::Refresh() {
    current = controlObj->LocalEulerAngles();
    ShowNumbers(current, kDecimals);
    for (int axis = 0; axis < kAxes; ++axis) sliders[axis]->SetValue(current[axis]);
}

void RotateInput::Type(int axis, const std::string& text) {
    SetAngle(axis, std::clamp(TypedNumber(text).value_or(current[axis]), 0.0f, 360.0f));
}

void RotateInput::SetAngle(int axis, float degrees) {
    current[axis] = degrees;
    sliders[axis]->SetValue(degrees);
    ShowNumbers(current, kDecimals);
    controlObj->SetLocalEulerAngles(current);
}

}  // namespace arshow
