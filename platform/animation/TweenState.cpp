#include "animation/TweenState.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace arshow {
namespace {

/// Frame times are rounded, so their sum may fall just short of the end that it stands for.
constexpr double kTimeSlack = 1e-5;

}  // namespace

TweenState::TweenState(Owner target, float seconds)
    : seconds(std::max(0.0f, seconds)), target(std::move(target)) {}

double TweenState::TotalSeconds() const {
    if (loops == kForever && seconds > 0) return std::numeric_limits<double>::infinity();
    return delay + double(seconds) * loops;
}

void TweenState::Advance(float delta) {
    if (paused || sequenced || !IsActive()) return;
    elapsed += delta;
    if (!Seek(elapsed) || !IsActive()) return;
    ended = true;
    ReportCompletion();
}

bool TweenState::Seek(double time) {
    const bool atEnd = time + kTimeSlack >= TotalSeconds();
    if (!begun && !atEnd && time < delay) return false;
    begun = true;

    double loop = 0;
    double progress = 0;
    if (atEnd) {
        loop = std::max(loops, 1) - 1;
        progress = 1;
    } else if (time > delay) {
        progress = std::modf((time - delay) / seconds, &loop);
    }
    if (loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1) progress = 1 - progress;
    Show(loop, Eased(ease, float(progress)));
    return atEnd;
}

void TweenState::ReportCompletion() {
    // A copy, because the call may set another.
    if (completion && completionOwner.Lives()) Guarded(Action(completion));
}

}  // namespace arshow
