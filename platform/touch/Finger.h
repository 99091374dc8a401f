#pragma once

#include <vector>

#include "scene/Component.h"

namespace arshow {

/// A finger on the screen, from the frame in which it comes down to the one in which it lifts.
class Finger final : public Object {
public:
    int id = 0;
    /// In pixels from the lower-left corner.
    Vector2 position;
    Vector2 lastPosition;
    Vector2 startPosition;
    /// Seconds since it came down.
    float age = 0;
    bool wentDown = false;  ///< In this frame.
    bool wentUp = false;    ///< In this frame.
    /// It has been further from its start than a tap strays.
    bool hasMoved = false;
    /// Another finger has been on the screen with it.
    bool hadCompany = false;
    bool startedOverWidget = false;
    bool isOverWidget = false;
};

using Fingers = std::vector<Ref<Finger>>;

/// The factor by which the fingers' spread has changed since the last frame; 1 without a pinch.
float PinchScale(const Fingers& fingers);
Vector2 ScreenCenter(const Fingers& fingers);

}  // namespace arshow
