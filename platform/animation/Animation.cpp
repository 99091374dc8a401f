/*
 * Moves everything animated on by one time step: the tweens first, then live clip players, state
 * machines and particle systems. Tweens stay in a list here from Add until a step finds them
 * inactive or sequenced, while the components are fetched from the World on each step. A tween
 * that throws is logged and ended, and the rest still move.
 */
#include "animation/Animation.h"

#include "animation/ClipPlayer.h"
#include "animation/ParticleSystem.h"
#include "animation/StateMachine.h"
#include "animation/TweenState.h"
#include "scene/Catalog.h"
#include "scene/World.h"

namespace arshow {

template <class T>
void Animation::AdvanceLive(float seconds) {
    for (const Ref<T>& component : World::Get().Live<T>()) {
        if (component && component->IsLive()) Guarded([&] { component->Advance(seconds); });
    }
}

void Animation::Step(float seconds) {
    StepTweens(seconds);
    AdvanceLive<ClipPlayer>(seconds);
    AdvanceLive<StateMachine>(seconds);
    AdvanceLive<ParticleSystem>(seconds);
}

void Animation::Add(std::shared_ptr<TweenState> tween) { tweens.push_back(std::move(tween)); }

void Animation::KillTweens() {
    // Only marks them, so a completion that calls this inside StepTweens does not shift the
    // indices there.
    for (const auto& tween : tweens) tween->ended = true;
}

void Animation::StepTweens(float seconds) {
    // By index, because completions add tweens.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
        // Refers to the tween, not to its slot, so it stays valid when a completion makes the list
        // grow.
        TweenState& tween = *tweens[index];
        try {
            tween.Advance(seconds);
        } catch (...) {
            tween.ended = true;
            LogCurrentException();
        }
    }
    std::erase_if(tweens, [](const auto& tween) { return tween->sequenced || !tween->IsActive(); });
}

void RegisterAnimation(Catalog& catalog) {
    catalog.AddComponents<ClipPlayer, StateMachine, ParticleSystem>();
    catalog.AddReader<AnimationClip>(ReadClip);
}

}  // namespace arshow
