#include "vision/image/Follower.h"

namespace arshow {

Follower::Follower(std::shared_ptr<const TargetModel> target, const Placement& placement)
    : target(std::move(target)), placement(placement) {}

void Follower::Follow(const Frame& frame) {
    const Alignment alignment = Look(frame);
    if (Seen() ? !alignment.SuggestsPresence() : !alignment.ProvesPresence()) {
        framesSeen = 0;
        ++framesMissed;
        return;
    }
    const Fit rigid = FitRigidly(alignment.placement, alignment.observations, frame.camera);
    steady = Seen() ? Steadied(rigid, steady) : rigid.placement;
    velocity = Seen() ? alignment.placement - placement : Change();
    placement = alignment.placement;
    share = alignment.share;
    ++framesSeen;
    framesMissed = 0;
}

bool Follower::HasGivenUp() const {
    constexpr int kPatience = 10;
    return framesMissed > kPatience;
}

Alignment Follower::Look(const Frame& frame) const {
    // A sudden drop in agreement may mean that the target was caught by the wrong part of a pattern.
    const auto convinces = [&](const Alignment& alignment) {
        return Seen() && alignment.ProvesPresence() && alignment.share > 0.75 * share;
    };
    Placement expected = placement + (Seen() ? velocity : Change());
    expected.distortion = placement.distortion;
    Alignment best = Align(*target, frame, expected, Reach::Near);
    const auto tryFrom = [&](Placement guess, Reach reach) {
        if (convinces(best)) return;
        Alignment other = Align(*target, frame, guess, reach);
        if (other.agreeing > best.agreeing) best = std::move(other);
    };
    tryFrom(placement, Reach::Far);
    tryFrom(best.placement, Reach::Near);
    return best;
}

}  // namespace arshow
