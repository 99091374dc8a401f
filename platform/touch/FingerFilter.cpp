/*
 * Works out on each call which fingers a gesture may use: those handed over if there are any,
 * otherwise all of Input's fingers while the filter is open. Fingers that began on a widget are
 * dropped before counting, so they neither help nor spoil a gesture.
 */
#include "touch/FingerFilter.h"

#include <algorithm>

#include "touch/Input.h"

namespace arshow {

void FingerFilter::SetUp(const Ref<SceneObject>& object, int requiredCount) {
    selectable = object->FindAbove<Selectable>();
    needsSelection = static_cast<bool>(selectable);
    required = requiredCount;
}

void FingerFilter::AddFinger(Ref<Finger> finger) {
    if (std::ranges::count(handedOver, finger) == 0) handedOver.push_back(std::move(finger));
}

void FingerFilter::RemoveFinger(const Ref<Finger>& finger) { std::erase(handedOver, finger); }

void FingerFilter::RemoveAllFingers() { handedOver.clear(); }

Fingers FingerFilter::Current() {
    // References to fingers that are gone must go first, or they would keep the list from being
    // empty and be dereferenced below.
    std::erase(handedOver, Ref<Finger>());
    Fingers fingers = handedOver;
    if (fingers.empty() && IsOpen()) fingers = Input::Get().AllFingers();
    std::erase_if(fingers, [](const auto& finger) { return finger->startedOverWidget; });
    // With two required, a third finger yields none, not the first two.
    return std::ssize(fingers) == required ? fingers : Fingers();
}

bool FingerFilter::IsOpen() const {
    if (!selectable) return !needsSelection;
    // A finger that has just deselected the object by lifting still finishes its gesture.
    const auto cameDownOnIt = [this](const auto& finger) { return selectable->IsSelectedBy(finger); };
    return selectable->IsSelected() || std::ranges::any_of(Input::Get().AllFingers(), cameDownOnIt);
}

}  // namespace arshow
