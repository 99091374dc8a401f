#pragma once

#include "TrackCollect/AxisInput.h"
#include "widgets/Slider.h"

namespace arshow {

/// Edits the local Euler angles, with a slider and a field for each.
class RotateInput final : public AxisInput {
protected:
    void Awake() override;
    void Start() override;

private:
    void Refresh() override;

    void SetX(float value) { SetAngle(currentX, value); }
    void SetY(float value) { SetAngle(currentY, value); }
    void SetZ(float value) { SetAngle(currentZ, value); }
    void InputX(const std::string& text) { TypeAngle(*sliderX, text); }
    void InputY(const std::string& text) { TypeAngle(*sliderY, text); }
    void InputZ(const std::string& text) { TypeAngle(*sliderZ, text); }

    void SetAngle(float& angle, float degrees);
    /// A typed angle goes by way of its slider.
    void TypeAngle(Slider& slider, const std::string& text);
    void ShowAngles();

    Ref<Slider> sliderX, sliderY, sliderZ;
    Ref<InputField> inputX, inputY, inputZ;
    /// As the operator gave them. The object would report other angles for the same rotation.
    float currentX = 0, currentY = 0, currentZ = 0;
};

}  // namespace arshow
