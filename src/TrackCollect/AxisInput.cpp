/*
 * Holds what the pose inputs share: checking typed numbers, taking on an object, and ending its
 * entry before an edit.
 */
#include "TrackCollect/AxisInput.h"

#include <cmath>

#include "TrackCollect/StartOrder.h"
#include "core/Text.h"
#include "show/ModelBasic.h"

namespace arshow {

std::optional<float> TypedNumber(std::string_view text) {
    const auto number = ParseFloat(text);
    // Text can parse as infinity or NaN, which would spoil a pose.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

void FinishEntry(const SceneObject& object) {
    if (const auto model = object.Find<ModelBasic>()) model->FinishRising();
}

void AxisInput::Show(Ref<SceneObject> obj) {
    controlObj = std::move(obj);
    // Refreshed before it shows, so no old values appear.
    Refresh();
    Self()->SetActive(true);
}

int AxisInput::StartOrder() const { return kInputStart; }

bool AxisInput::BeginEdit() const {
    if (controlObj) FinishEntry(*controlObj);
    return static_cast<bool>(controlObj);
}

}  // namespace arshow
