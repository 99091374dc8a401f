/*
 * Judges each lifting finger by the straight line from its start to its end, whatever path it took
 * between.
 */
#include "touch/SwipeDetector.h"

#include <algorithm>
#include <cmath>

#include "render/Graphics.h"
#include "touch/Input.h"

namespace arshow {

void SwipeDetector::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("angle", angle).Add("arc", arc).Add("minDistance", minDistance);
}

void SwipeDetector::Awake() {
    Input::Get().fingerUp.ListenWhileEnabled(this, [this](const Ref<Finger>& finger) {
        if (IsSwipe(*finger)) swiped.Raise(finger);
    });
}

bool SwipeDetector::IsSwipe(const Finger& finger) const {
    const Vector2 way = finger.position - finger.startPosition;
    const Vector2 screen = ScreenSize();
    // With a shorter side of 1080 pixels, the default needs 0.04 * 1080 = 43.2 pixels.
    if (finger.startedOverWidget || glm::length(way) < minDistance * std::min(screen.x, screen.y))
        return false;
    // An arc of 90 accepts up to 45 degrees on either side of `angle`.
    return std::abs(DeltaDegrees(angle, 90 - DirectionDegrees(way))) <= arc / 2;
}

}  // namespace arshow
