#pragma once

#include "widgets/Control.h"

namespace arshow {

/// A value picked along its rectangle, from left to right.
class Slider final : public Control {
public:
    void Fields(FieldList& fields) override;

    float CurrentValue() const;
    /// Clamps it, and raises `changed` if the value changes.
    void SetValue(float wanted);

    float minValue = 0;
    float maxValue = 1;
    /// Stretched over its parent up to the value.
    Ref<Rectangle> fill;
    /// Anchored in its parent at the value.
    Ref<Rectangle> handle;
    Event<float> changed;

protected:
    void LateUpdate() override;

private:
    void OnPointerDown(const Finger& finger) override;
    void OnDrag(const Finger& finger) override;
    bool FollowsDrags() const override { return true; }
    void ShowValue();

    float value = 0;
    std::optional<float> shownShare;
};

}  // namespace arshow
