/*
 * Hides a geyser's stones under hammer blows and lets the water out when the last one goes.
 * Erupt() sets isPlayFinish, which makes OnTriggerEnter() ignore later blows.
 */
#include "props/Hammer/Geyser.h"

#include <algorithm>

#include "props/Hammer/Hammer.h"
#include "props/PropSounds.h"

namespace arshow {
namespace {

constexpr int kStonesPerBlow = 3;

}  // namespace

void Geyser::Awake() {
    stones = Child("Stones")->Children();
    waterEffect = Child("WaterEffect");
    audioSource = Self()->FindAll<AudioSource>();
    RequireTwoSources(*this, audioSource);
}

void Geyser::OnTriggerEnter(const Ref<Collider>& other) {
    const auto hammer = other->Find<Hammer>();
    if (!hammer || !hammer->canWeedOut || isPlayFinish) return;
    audioSource[0]->Play();
    // Seven stones take three blows, which hide 3, 3 and 1. The spare rounds of the last blow find
    // no active stone.
    for (int count = 0; count < kStonesPerBlow; ++count) KnockStoneAway();
}

void Geyser::KnockStoneAway() {
    const auto stone = std::ranges::find_if(stones, [](const auto& each) { return each->IsActive(); });
    // This also covers an empty list, which has no back() to compare with.
    if (stone == stones.end()) return;
    (*stone)->SetActive(false);
    // The first active stone is always taken, so once it is the last in the list, none before it
    // is left.
    if (*stone == stones.back()) Erupt();
}

void Geyser::Erupt() {
    isPlayFinish = true;
    audioSource[1]->Play();
    waterEffect->SetActive(true);
    GetRewards(true);
}

}  // namespace arshow
