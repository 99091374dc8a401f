#pragma once

#include "touch/Finger.h"

namespace arshow {

/// Sits on the main camera and tells scratch-off masks where fingers rub.
class MainCameraRay final : public Component {
public:
    /// Raised in every frame with the texture coordinate under each finger and the object that it touches, so
    /// that each mask takes only what falls on it.
    Event<Vector2, Ref<SceneObject>> rayHitTextureCoord;
    /// Raised with true when a finger comes down and with false when one lifts.
    Event<bool> touchEvent;
    /// Whether fingers are reported. In the plane modes the first touch places the show and must not scratch.
    bool isStart = false;

protected:
    void Awake() override;

private:
    void SetTouch(bool down);
    void Report(const Finger& finger);

    bool isTouch = false;
};

}  // namespace arshow
