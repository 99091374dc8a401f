/*
 * Keeps whether an object is selected and by which fingers, raising an event as either changes
 * through a press or a release.
 */
#include "touch/Selectable.h"

#include <algorithm>
#include <utility>

namespace arshow {

bool Selectable::IsSelected() const { return isSelected; }

bool Selectable::IsSelectedBy(const Ref<Finger>& finger) const {
    return finger && std::ranges::count(fingers, finger) > 0;
}

void Selectable::OnDisable() { Deselect(); }

void Selectable::Select(const Ref<Finger>& finger) {
    std::erase(fingers, Ref<Finger>());
    fingers.push_back(finger);
    isSelected = true;
    selected.Raise(finger);
}

void Selectable::Release() {
    // Of two fingers on it, the first to lift changes nothing and the second deselects.
    if (std::ranges::any_of(fingers, [](const auto& finger) { return finger && !finger->wentUp; })) return;
    if (std::exchange(isSelected, false)) deselected.Raise();
}

void Selectable::Deselect() {
    // Without fingers, nothing holds Release back.
    fingers.clear();
    Release();
}

}  // namespace arshow
