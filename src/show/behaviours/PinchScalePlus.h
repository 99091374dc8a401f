#pragma once

#include "show/behaviours/PinchGesture.h"

namespace arshow {

/// Scales its object with a pinch.
class PinchScalePlus : public PinchGesture {
public:
    void Fields(FieldList& fields) override;

    Ref<arshow::Camera>& Camera() { return _camera; }
    /// Scale about the fingers' centre, which moves the object.
    bool& Relative() { return relative; }
    /// Keep the scale between Min() and Max() times the one it woke with.
    bool& Clamp() { return clamp; }
    float& Min() { return min; }
    float& Max() { return max; }

    Vector3 InitScale;

protected:
    void Awake() override;
    void Pinch(float pinchScale, const Fingers& fingers) override;

    virtual void TranslateUI(float pinchScale, Vector2 pinchScreenCenter);
    virtual void Translate(float pinchScale, Vector2 screenCenter);

private:
    Ref<arshow::Camera> _camera;
    bool relative = false;
    bool clamp = false;
    float min = 1;
    float max = 2;
};

}  // namespace arshow
