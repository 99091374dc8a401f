/*
 * Scales an object by a pinch, with limits relative to its scale at Awake. Pinch first moves the
 * object about the fingers' centre if relative is set, through one of two virtual methods, and
 * then scales it.
 */
#include "show/behaviours/PinchScalePlus.h"

#include "widgets/Rectangle.h"

namespace arshow {

void PinchScalePlus::Fields(FieldList& fields) {
    PinchGesture::Fields(fields);
    fields.Add("_camera", _camera)
        .Add("relative", relative)
        .Add("clamp", clamp)
        .Add("min", min)
        .Add("max", max);
}

void PinchScalePlus::Awake() {
    PinchGesture::Awake();
    InitScale = Self()->LocalScale();
}

void PinchScalePlus::Pinch(float pinchScale, const Fingers& fingers) {
    if (relative && Find<Rectangle>()) {
        TranslateUI(pinchScale, ScreenCenter(fingers));
    } else if (relative) {
        Translate(pinchScale, ScreenCenter(fingers));
    }

    Vector3 scale = Self()->LocalScale() * pinchScale;
    // Only x is tested, but the whole of InitScale is multiplied, so the proportions it woke with
    // hold at a limit. With InitScale 0.5 and max 2, a scale of 0.8 pinched by 1.5 would be 1.2
    // and becomes 1.
    if (clamp && scale.x >= InitScale.x * max) {
        scale = InitScale * max;
    } else if (clamp && scale.x <= InitScale.x * min) {
        scale = InitScale * min;
    }
    Self()->SetLocalScale(scale);
}

void PinchScalePlus::TranslateUI(float pinchScale, Vector2 pinchScreenCenter) {
    MoveWidgetAboutScreenPoint(*Self(), _camera, pinchScale, pinchScreenCenter);
}

void PinchScalePlus::Translate(float pinchScale, Vector2 screenCenter) {
    MoveAboutScreenPoint(*Self(), _camera, pinchScale, screenCenter);
}

}  // namespace arshow
