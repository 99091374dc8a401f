#pragma once

#include "core/Math.h"

namespace arshow {

/// The point of a circle round the origin that lies so many degrees anticlockwise from +x.
inline Vector2 OnCircle(float radius, float degrees) {
    return AngleAxis(degrees, kForward) * (radius * kRight);
}

}  // namespace arshow
