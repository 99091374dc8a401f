/*
 * Turns a finger that comes down into a ray through the camera and selects what it hits, keeping
 * the selected objects in a list that the limit is applied to. Input calls Press before it raises
 * fingerDown and Release after fingerUp. Deselecting does not shorten the list; stale entries stay
 * until MakeRoom next runs.
 */
#include "touch/FingerSelector.h"

#include "physics/Physics.h"

namespace arshow {

void FingerSelector::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("deselectWithFingers", deselectWithFingers)
        .Add("limit", limit)
        .Add("maxSelected", maxSelected)
        .Add("camera", camera);
}

void FingerSelector::Press(const Ref<Finger>& finger) {
    if (finger->startedOverWidget) return;
    const auto target = SelectableAt(finger->position);
    if (!target) return;
    // A deselected target may still be listed. MakeRoom drops it before it is added again, so no
    // object is listed twice.
    if (!target->IsSelected()) {
        if (!MakeRoom()) return;
        selection.push_back(target);
    }
    target->Select(finger);
}

void FingerSelector::Release(const Ref<Finger>& finger) {
    for (const auto& selectable : selection) {
        if (!selectable || !selectable->IsSelectedBy(finger)) continue;
        // Raised before the release, so that listeners still find the object selected.
        if (!finger->hasMoved && !finger->hadCompany) selectable->tapped.Raise(finger);
        if (deselectWithFingers) selectable->Release();
    }
}

Ref<Selectable> FingerSelector::SelectableAt(Vector2 point) const {
    const auto eye = camera ? camera : Camera::Main();
    if (!eye) return {};
    const auto hit = Physics::Get().Raycast(eye->ScreenRay(point), {.layers = eye->cullingMask & kRayLayers});
    if (!hit) return {};
    const auto selectable = hit->collider->Self()->FindAbove<Selectable>();
    return selectable && selectable->IsLive() ? selectable : nullptr;
}

bool FingerSelector::MakeRoom() {
    std::erase_if(selection, [](const auto& selectable) { return !selectable || !selectable->IsSelected(); });
    if (limit == SelectionLimit::Unlimited) return true;
    // With a maximum of 2 and two selected, the oldest goes and 1 < 2 leaves room. A maximum of 0
    // empties the list and still refuses.
    while (limit == SelectionLimit::DeselectFirst && !selection.empty() &&
           std::ssize(selection) >= maxSelected) {
        selection.front()->Deselect();
        selection.erase(selection.begin());
    }
    return std::ssize(selection) < maxSelected;
}

}  // namespace arshow
