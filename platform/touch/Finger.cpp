/*
 * Treats a group of fingers as one shape: its centre is the mean of their places and its size the
 * summed distance from that mean, so a pinch is this frame's size over the last one's.
 */
#include "touch/Finger.h"

namespace arshow {
namespace {

using Place = Vector2 Finger::*;

Vector2 Center(const Fingers& fingers, Place place) {
    Vector2 sum;
    for (const auto& finger : fingers) sum += (*finger).*place;
    return fingers.empty() ? sum : sum / static_cast<float>(fingers.size());
}

// Two fingers 100 pixels apart give 50 + 50 = 100. A lone finger gives 0, which PinchScale turns
// into 1.
float Spread(const Fingers& fingers, Place place) {
    const Vector2 center = Center(fingers, place);
    float sum = 0;
    for (const auto& finger : fingers) sum += glm::distance((*finger).*place, center);
    return sum;
}

}  // namespace

float PinchScale(const Fingers& fingers) {
    const float before = Spread(fingers, &Finger::lastPosition);
    const float now = Spread(fingers, &Finger::position);
    // Fingers that meet would otherwise scale by zero, from which no pinch leads back.
    return before > 0 && now > 0 ? now / before : 1;
}

Vector2 ScreenCenter(const Fingers& fingers) { return Center(fingers, &Finger::position); }

}  // namespace arshow
