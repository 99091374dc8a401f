/*
 * Turns a finger's place along a track into a value, and the value into anchors for the fill and
 * the handle. Touches and callers both go through the same setter, while the update each frame
 * catches limits that were changed directly.
 */
#include "widgets/Slider.h"

#include <algorithm>
#include <cmath>

namespace arshow {

void Slider::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields.Add("minValue", minValue)
        .Add("maxValue", maxValue)
        .Add("value", value)
        .Add("fill", fill)
        .Add("handle", handle);
}

float Slider::CurrentValue() const { return value; }

void Slider::SetValue(float wanted) {
    const float clamped = std::max(minValue, std::min(wanted, maxValue));
    // The clamp would turn a NaN into the minimum, so it is refused here.
    if (std::isnan(wanted) || clamped == value) return;
    value = clamped;
    ShowValue();
    changed.Raise(clamped);
}

void Slider::LateUpdate() {
    Control::LateUpdate();
    ShowValue();
}

void Slider::OnPointerDown(const Finger& finger) {
    Control::OnPointerDown(finger);
    OnDrag(finger);
}

void Slider::OnDrag(const Finger& finger) {
    if (!IsInteractable()) return;
    // The handle's way may be shorter than the part that takes touches.
    const auto track = (handle ? handle->Self()->Parent() : Self())->Get<Rectangle>();
    const Rect rect = track->LocalRect();
    const auto point = track->ScreenToLocal(finger.position);
    // On a track from -100 to 100 with values from 0 to 10, a finger at 50 gives 7.5. Beyond the
    // ends the setter clamps.
    if (point && rect.Size().x > 0)
        SetValue(std::lerp(minValue, maxValue, (point->x - rect.min.x) / rect.Size().x));
}

void Slider::ShowValue() {
    const float share =
        maxValue > minValue ? std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f) : 0;
    // Setting anchors places all that lies below again, so it is skipped while the share stays the
    // same.
    if (shownShare == share) return;
    shownShare = share;
    if (fill) fill->SetAnchors({0, 0}, {share, 1});
    if (handle) handle->SetAnchors({share, 0.5f}, {share, 0.5f});
}

}  // namespace arshow
