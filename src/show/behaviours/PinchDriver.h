#pragma once

#include "show/behaviours/PinchGesture.h"

namespace arshow {

/// What a PinchDriver on the same object does with a pinch.
class PinchTransformBasic : public Component {
public:
    void Fields(FieldList& fields) override;

    virtual void Translate(float /*pinchScale*/, const Fingers& /*fingers*/) {}

    Ref<arshow::Camera>& Camera() { return _camera; }
    /// Also move the object about the fingers' centre.
    bool& Relative() { return relative; }
    /// Keep the pinched value between the two limits, which are absolute.
    bool& Clamp() { return clamp; }
    float& MinValue() { return minValue; }
    float& MaxValue() { return maxValue; }

protected:
    float Limited(float value) const;
    void Scale(float pinchScale) const;

private:
    Ref<arshow::Camera> _camera;
    bool relative = false;
    bool clamp = false;
    float minValue = 0;
    float maxValue = 0;
};

enum class PosAxial { X, Y, Z };
inline auto EnumNames(PosAxial) { return std::array{"X", "Y", "Z"}; }

/// Multiplies one coordinate of the local position.
class PinchTransformPosition final : public PinchTransformBasic {
public:
    void Fields(FieldList& fields) override;
    void Translate(float pinchScale, const Fingers& fingers) override;

    PosAxial posAxial = PosAxial::X;
};

class PinchTransformScale final : public PinchTransformBasic {
public:
    void Translate(float pinchScale, const Fingers& fingers) override;
};

class PinchTransformUIScale final : public PinchTransformBasic {
public:
    void Translate(float pinchScale, const Fingers& fingers) override;
};

/// Hands pinches to the PinchTransformBasic that its object has to carry.
class PinchDriver : public PinchGesture {
protected:
    void Awake() override;
    void Pinch(float pinchScale, const Fingers& fingers) override {
        transformBasic->Translate(pinchScale, fingers);
    }

private:
    Ref<PinchTransformBasic> transformBasic;
};

}  // namespace arshow
