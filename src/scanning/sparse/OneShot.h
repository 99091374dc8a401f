#pragma once

#include "render/Camera.h"

namespace arshow {

/// Grabs the next frame that the camera on its object draws, without the screen's widgets, and then goes.
class OneShot final : public Component {
public:
    /// With `mirror`, the frame is drawn through the built-in mirror, which swaps both of its axes. Without a
    /// callback nothing is grabbed.
    void Shot(bool mirror, std::function<void(Picture)> callback);

protected:
    void Awake() override;

private:
    void Grab(const Shared<RenderTexture>& source);

    bool mirror = false;
    std::function<void(Picture)> callback;
    bool capturing = false;
};

}  // namespace arshow
