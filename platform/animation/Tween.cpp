/*
 * Gives callers a weak handle to a tween, while the state itself is handed to Animation. The
 * handle's calls lock the state first and do nothing once it is gone. StartTween makes the state
 * that moves a single value, and co_await waits until IsActive turns false.
 */
#include "animation/Tween.h"

#include <algorithm>

#include "animation/Animation.h"
#include "animation/TweenState.h"

namespace arshow {
namespace {

class ValueTween final : public TweenState {
public:
    ValueTween(Owner target, float seconds, std::function<TweenStep()> begin)
        : TweenState(std::move(target), seconds), begin(std::move(begin)) {}

private:
    void Show(double loop, float share) override {
        // Put off until the first Show, so a delayed tween starts from the value found then; the
        // step is kept, so later loops share that start.
        if (!step) step = begin();
        // Halfway through loop 2, counted from 0, an incremental tween passes 2.5 and so builds on
        // the loops before.
        step(loopType == LoopType::Incremental ? float(loop + share) : share);
    }

    std::function<TweenStep()> begin;
    TweenStep step;
};

}  // namespace

// The member takes its weak reference before the body moves the parameter of the same name away.
Tween::Tween(std::shared_ptr<TweenState> state) : state(state) { Animation::Get().Add(std::move(state)); }

Tween& Tween::SetEase(Ease ease) {
    if (const auto tween = state.lock()) tween->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    if (const auto tween = state.lock()) {
        tween->loops = count < 0 ? kForever : std::max(count, 1);
        tween->loopType = type;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (const auto tween = state.lock()) tween->delay = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::OnComplete(Owner owner, Action action) {
    if (const auto tween = state.lock()) {
        // There is one slot, so a second call replaces the first.
        tween->completionOwner = std::move(owner);
        tween->completion = std::move(action);
    }
    return *this;
}

void Tween::Play() {
    if (const auto tween = state.lock()) tween->paused = false;
}

void Tween::Pause() {
    if (const auto tween = state.lock()) tween->paused = true;
}

void Tween::Kill() {
    if (const auto tween = state.lock()) tween->ended = true;
}

bool Tween::IsActive() const {
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

Wait Tween::operator co_await() const {
    return Wait([tween = *this] { return !tween.IsActive(); });
}

Tween StartTween(Owner target, float seconds, std::function<TweenStep()> begin) {
    return Tween(std::make_shared<ValueTween>(std::move(target), seconds, std::move(begin)));
}

void KillAllTweens() { Animation::Get().KillTweens(); }

}  // namespace arshow
