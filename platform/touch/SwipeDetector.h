#pragma once

#include "touch/Finger.h"

namespace arshow {

/// Reports a finger that travels far enough in one direction, anywhere on the screen. The swipe is reported
/// as the finger lifts, before it deselects anything.
class SwipeDetector final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Degrees clockwise from up.
    float angle = 0;
    /// The width of the fan of directions that count, in degrees.
    float arc = 90;
    /// As a share of the screen's shorter side.
    float minDistance = 0.04f;

    Event<Ref<Finger>> swiped;

protected:
    void Awake() override;

private:
    bool IsSwipe(const Finger& finger) const;
};

}  // namespace arshow
