#pragma once

#include "render/Camera.h"

namespace arshow {

/// Grabs the next frame that the camera on its object draws, without the screen's widgets, and then goes.
class OneShot final : public Component {
public:
    /// When `mirrored`, the frame is drawn through the built-in mirror, which swaps both of its axes. Without
    /// `deliver` nothing is grabbed.
    void Shot(bool mirrored, std::function<void(Picture)> deliver);

protected:
    void Awake() override;

private:
    void Grab(const Shared<RenderTexture>& source);

    bool mirror = false;
    std::function<void(Picture)> callback;
    bool capturing = false;
};

}  // namespace arshow
