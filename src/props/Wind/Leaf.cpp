/*
 * Plays a swish, sweeps the fan to the side while turning it, and sends a gust from the far end of
 * the sweep.
 */
#include "props/Wind/Leaf.h"

namespace arshow {
namespace {

constexpr float kSweptX = -0.1f;
constexpr float kSweepSeconds = 0.1f;
const Vector3 kTurnedAngles{0, -111, 0};
constexpr float kTurnSeconds = 0.2f;

}  // namespace

void Leaf::Fields(FieldList& fields) {
    HandTool::Fields(fields);
    fields.Require("effect", effect);
}

void Leaf::Awake() {
    audioSource = Get<AudioSource>();
    HandTool::Awake();
}

void Leaf::Swing() {
    audioSource->Play();
    TweenLocalPosition(Self(), Axis::X, kSweptX, kSweepSeconds).OnComplete(this, [this] {
        SendGust();
        TweenLocalPosition(Self(), Axis::X, initPos.x, kSweepSeconds);
    });
    // Two loops of 0.2 seconds turn it there and back, so canTouch is set after 0.4 seconds, when
    // the sweep of twice 0.1 is over.
    TweenLocalAngles(Self(), kTurnedAngles, kTurnSeconds)
        .SetLoops(2, LoopType::Yoyo)
        .OnComplete(this, [this] { canTouch = true; });
}

void Leaf::SendGust() const {
    const Pose eye = Camera::Main()->Self()->WorldPose();
    effect->Instantiate()->SetWorldPose({eye.position - kUp, eye.rotation});
}

}  // namespace arshow
