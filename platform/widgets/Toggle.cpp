/*
 * Switches toggles and keeps those of a group exclusive. The group remembers its chosen toggle but
 * checks that memory before using it, and searches below itself if it no longer holds. Listeners
 * are told only after the state and the check mark are up to date.
 */
#include "widgets/Toggle.h"

#include <utility>

namespace arshow {

Ref<Toggle> ToggleGroup::Chosen() {
    const auto isChosen = [this](const Ref<Toggle>& toggle) {
        return toggle.Lives() && toggle->isOn && toggle->group.Get() == this;
    };
    if (isChosen(chosen)) return chosen;
    // One that its template turned on makes itself known only when it wakes.
    for (const auto& toggle : Self()->FindAllBelow<Toggle>(Among::All)) {
        if (isChosen(toggle)) return toggle;
    }
    return {};
}

void Toggle::Fields(FieldList& fields) {
    Control::Fields(fields);
    fields.Add("isOn", isOn).Add("group", group).Add("checkGraphic", checkGraphic);
}

bool Toggle::IsOn() const { return isOn; }

void Toggle::SetOn(bool on) {
    // In a group, a toggle goes off only when another one takes over.
    if (on == isOn || (group && !on)) return;
    if (group) {
        const auto before = group->Chosen();
        group->chosen = this;
        // Set before the other toggle reports, so that its listeners already find this one on and
        // chosen.
        isOn = true;
        if (before) before->Change(false);
    }
    Change(on);
}

void Toggle::SetGroup(Ref<ToggleGroup> value) {
    // Asked before joining, since this toggle, if on, could otherwise be found as the group's
    // chosen one and the earlier one would stay on.
    const auto before = value ? value->Chosen() : nullptr;
    group = std::move(value);
    ShowCheck();
    if (!group || !isOn) return;
    group->chosen = this;
    if (before && before.Get() != this) before->Change(false);
}

void Toggle::Awake() {
    if (group && isOn) group->chosen = this;
}

void Toggle::LateUpdate() {
    Control::LateUpdate();
    ShowCheck();
}

void Toggle::OnUse() {
    if (group && isOn) {
        changed.Raise(true);
    } else {
        SetOn(!isOn);
    }
}

void Toggle::Change(bool on) {
    isOn = on;
    ShowCheck();
    changed.Raise(on);
}

void Toggle::ShowCheck() {
    if (checkGraphic) checkGraphic->SetEnabled(isOn);
}

}  // namespace arshow
