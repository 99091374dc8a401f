#pragma once

#include "touch/FingerFilter.h"

namespace arshow {

/// Base of the behaviours that a fixed number of fingers work. On or below a selectable object they act only
/// while that is selected.
class FingerGesture : public Component {
public:
    void AddFinger(Ref<Finger> finger) { Use.AddFinger(std::move(finger)); }
    void RemoveFinger(const Ref<Finger>& finger) { Use.RemoveFinger(finger); }
    void RemoveAllFingers() { Use.RemoveAllFingers(); }

    FingerFilter Use;
};

}  // namespace arshow
