/*
 * Keeps the pressed state of a widget and shows it as brightness on its graphic. The pointer calls
 * only set a flag; LateUpdate() turns it into a shade, and OnClick() passes a tap on to OnUse().
 */
#include "widgets/Control.h"

#include "widgets/Canvas.h"

namespace arshow {
namespace {

constexpr float kPressedBrightness = 0.72f;
constexpr float kLockedBrightness = 0.85f;

}  // namespace

void Control::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("interactable", interactable).Add("targetGraphic", targetGraphic);
}

bool Control::IsInteractable() const {
    // Starts at the control's own object, so a group there counts too. One locked group anywhere
    // above is enough, and a disabled group is passed over.
    for (auto object = Self(); object; object = object->Parent()) {
        const auto group = object->Find<CanvasGroup>();
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

void Control::LateUpdate() {
    // Being locked goes before being pressed.
    Shade(!IsInteractable() ? kLockedBrightness : pressed ? kPressedBrightness : 1);
}

void Control::OnDisable() {
    pressed = false;
    // The graphic may stay visible while the control is off, and would otherwise keep its last
    // shade.
    Shade(1);
}

void Control::OnPointerDown(const Finger&) { pressed = true; }

void Control::OnPointerUp(const Finger&) { pressed = false; }

void Control::OnClick(const Finger&) {
    if (IsInteractable()) OnUse();
}

void Control::Shade(float brightness) {
    if (const auto graphic = targetGraphic ? targetGraphic : Find<Graphic>())
        graphic->brightness = brightness;
}

}  // namespace arshow
