#pragma once

#include "show/behaviours/PinchGesture.h"

namespace arshow {

/// Scales its object with a pinch.
class PinchScalePlus : public PinchGesture {
public:
    void Fields(FieldList& fields) override;

    Ref<Camera> _camera;
    /// Scale about the fingers' centre, which moves the object.
    bool relative = false;
    /// Keep the scale between `min` and `max` times the one it woke with.
    bool clamp = false;
    float min = 1;
    float max = 2;
    Vector3 InitScale;

protected:
    void Awake() override;
    void Pinch(float pinchScale, const Fingers& fingers) override;

    virtual void TranslateUI(float pinchScale, Vector2 pinchScreenCenter);
    virtual void Translate(float pinchScale, Vector2 screenCenter);
};

}  // namespace arshow
