/*
 * Applies a pinch to a position or a scale, within limits if asked. PinchDriver receives the pinch
 * and passes it to the PinchTransformBasic found in Awake; the relative move comes first, and the
 * multiplication then works on its result.
 */
#include "show/behaviours/PinchDriver.h"

namespace arshow {

void PinchTransformBasic::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("_camera", _camera).Add("relative", relative).Add("clamp", clamp);
    fields.Add("minValue", minValue).Add("maxValue", maxValue);
}

float PinchTransformBasic::Limited(float value) const {
    if (!clamp) return value;
    return value < minValue ? minValue : std::min(value, maxValue);
}

void PinchTransformBasic::Scale(float pinchScale) const {
    const Vector3 scale = Self()->LocalScale() * pinchScale;
    const float limited = Limited(scale.x);
    // Only x is compared, and a limit that applies is set on all three axes: (2, 1, 1) pinched by
    // 2 is (4, 2, 2), which a maximum of 3 turns into (3, 3, 3).
    Self()->SetLocalScale(limited == scale.x ? scale : Vector3(limited));
}

void PinchTransformPosition::Fields(FieldList& fields) {
    PinchTransformBasic::Fields(fields);
    fields.Add("posAxial", posAxial);
}

void PinchTransformPosition::Translate(float pinchScale, const Fingers& fingers) {
    if (Relative()) MoveAboutScreenPoint(*Self(), Camera(), pinchScale, ScreenCenter(fingers));
    const int axis = static_cast<int>(posAxial);
    // Any other value would index outside the vector.
    if (axis < 0 || axis > 2) return;
    Vector3 position = Self()->LocalPosition();
    position[axis] = Limited(position[axis] * pinchScale);
    Self()->SetLocalPosition(position);
}

void PinchTransformScale::Translate(float pinchScale, const Fingers& fingers) {
    if (Relative()) MoveAboutScreenPoint(*Self(), Camera(), pinchScale, ScreenCenter(fingers));
    Scale(pinchScale);
}

void PinchTransformUIScale::Translate(float pinchScale, const Fingers& fingers) {
    if (Relative()) MoveWidgetAboutScreenPoint(*Self(), Camera(), pinchScale, ScreenCenter(fingers));
    Scale(pinchScale);
}

void PinchDriver::Awake() {
    // The base sets the finger filter up for two fingers, which Update relies on.
    PinchGesture::Awake();
    // Pinch uses this without a test, so the component has to be there by now.
    transformBasic = Get<PinchTransformBasic>();
}

}  // namespace arshow
