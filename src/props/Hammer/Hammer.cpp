/*
 * Chains two tweens, down and back: `canWeedOut` is set only for the downstroke, and touches count
 * again once the hammer is back.
 */
#include "props/Hammer/Hammer.h"

namespace arshow {
namespace {

const Vector3 kStruckAngles{110, -25.62f, 0};
constexpr float kStrokeSeconds = 0.2f;

}  // namespace

void Hammer::Swing() {
    canWeedOut = true;
    TweenLocalAngles(Self(), kStruckAngles, kStrokeSeconds).OnComplete(this, [this] {
        canWeedOut = false;
        TweenLocalAngles(Self(), initRotation, kStrokeSeconds).OnComplete(this, [this] { canTouch = true; });
    });
}

}  // namespace arshow
