/*
 * Raises the rotor's speed on a hit, lowers it on a timer, and stops the sound when the speed is
 * back at zero.
 */
#include "props/Wind/Windmill.h"

namespace arshow {
namespace {

// In degrees a second.
constexpr float kGainPerHit = 20;
// Tested before the gain is added, so a rotor at 1000 still goes up to 1020.
constexpr float kFastestThatGains = 1000;
constexpr float kLossPerStep = 10;

constexpr float kStepSeconds = 0.5f;

}  // namespace

void Windmill::Awake() {
    modelRotate = Self()->GetBelow<ModelRotate>();
    audioSource = Get<AudioSource>();
}

void Windmill::Start() {
    Every(kStepSeconds, [this] { Speed(); });
}

void Windmill::Rotate() {
    if (!audioSource->IsPlaying()) audioSource->Play();
    if (modelRotate->speed <= kFastestThatGains) modelRotate->speed += kGainPerHit;
    GetRewards(true);
}

void Windmill::Speed() {
    if (modelRotate->speed == 0) return;
    modelRotate->speed = std::max(modelRotate->speed - kLossPerStep, 0.0f);
    if (modelRotate->speed == 0) audioSource->Stop();
}

}  // namespace arshow
