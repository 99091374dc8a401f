#pragma once

#include "render/Graphics.h"

namespace arshow {

/// Whether a point of the world projects onto the screen. A point behind the camera can.
inline bool ProjectsOntoScreen(Vector3 point) {
    return Rect{{}, ScreenSize()}.Contains(Camera::Main()->WorldToScreen(point));
}

}  // namespace arshow
