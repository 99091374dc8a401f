#include "ui/PulsingTip.h"

#include "widgets/Label.h"

namespace arshow {
namespace {

/// Dim enough to be seen to pulse, bright enough to be read throughout.
constexpr float kDimmestAlpha = 0.3f;
constexpr float kPulseSeconds = 1.5f;

}  // namespace

void PulsingTip::Begin(const Ref<SceneObject>& tipPanel, const Ref<Label>& text) {
    panel = tipPanel;
    pulse = TweenAlpha(text, kDimmestAlpha, kPulseSeconds).SetLoops(kForever, LoopType::Yoyo);
}

void PulsingTip::Open() {
    panel->SetActive(true);
    pulse.Play();
}

void PulsingTip::Close() {
    panel->SetActive(false);
    pulse.Pause();
}

}  // namespace arshow
