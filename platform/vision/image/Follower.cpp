#include "vision/image/Follower.h"

namespace arshow::targets {
namespace {

constexpr int kPatience = 10;         // Frames for which a lost target is looked for where it was.
constexpr double kForgetting = 0.97;  // By which, in each frame, seeing less of a target becomes usual.
constexpr double kSuddenRoll = 0.22;  // Radians.

double Merit(const Alignment& alignment) { return alignment.support.patches * alignment.support.share; }

}  // namespace

Follower::Follower(std::shared_ptr<const TargetModel> target, const Placement& placement, double share,
                   std::shared_ptr<Readout> readout)
    : target(std::move(target)), readout(std::move(readout)), placement(placement), usualShare(share) {}

void Follower::Follow(const Frame& frame) {
    const std::optional<Alignment> alignment = Look(frame);
    if (!alignment) {
        framesSeen = 0;
        share = 0;
        ++framesMissed;
        return;
    }
    const Fit fit = readout->Undo(*alignment, Seen() ? std::optional(rigid) : std::nullopt,
                                  framesSeen > 1 ? std::optional(rigidMotion) : std::nullopt, frame);
    steady = Seen() ? Steadied(fit, steady) : fit.placement;
    rigidMotion = fit.placement - rigid;
    rigid = fit.placement;
    velocity = Seen() ? alignment->placement - placement : Change();
    placement = alignment->placement;
    shutter = alignment->shutter;
    share = alignment->support.share;
    usualShare = std::max(share, usualShare * kForgetting);
    ++framesSeen;
    framesMissed = 0;
}

bool Follower::HasGivenUp() const { return framesMissed > kPatience; }

std::optional<Alignment> Follower::Look(const Frame& frame) const {
    const auto align = [&](const Placement& guess, Reach reach) {
        return Align(*target, frame, {guess, placement, shutter}, reach);
    };
    Placement expected = placement + (Seen() ? velocity : Change());
    expected.distortion = placement.distortion;
    Alignment likeliest = align(expected, Reach::Near);

    Alignment best = likeliest;
    const auto tryFrom = [&](const Placement& guess, Reach reach) {
        if (best.support.ProvesPresence() && !IsDoubtful(best.support.share)) return;
        Alignment other = align(guess, reach);
        if (Merit(other) > Merit(best)) best = std::move(other);
    };
    tryFrom(placement, Reach::Far);
    if (Seen()) tryFrom(expected, Reach::Far);
    for (const double roll : {kSuddenRoll, -kSuddenRoll}) tryFrom(expected + Change(0, 0, roll), Reach::Near);
    tryFrom(best.placement, Reach::Near);

    // The more places are tried, the likelier one fits by chance; so weak evidence counts only in the first.
    if (best.support.ProvesPresence() && best.support.share > usualShare / 2) return best;
    if (Seen() && likeliest.support.SuggestsPresence()) return likeliest;
    return {};
}

}  // namespace arshow::targets
