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
    void Type(int axis, const std::string& text) override;
    void SetAngle(int axis, float degrees);

    std::array<Ref<Slider>, kAxes> sliders;
    /// As the operator gave them. The object would report other angles for the same rotation.
    Vector3 current;
};

}  // namespace arshow
