#include "vision/image/Follower.h"

#include "vision/image/Corners.h"
#include "vision/image/Footprint.h"
#include "vision/image/Likeness.h"
#include "vision/image/Mirroring.h"

namespace arshow::targets {
namespace {

constexpr int kPatience = 10;         // Frames for which a lost target is looked for where it was.
constexpr int kBridged = 2;           // Frames without a target over which its motion is still known.
constexpr double kForgetting = 0.97;  // By which, in each frame, seeing less of a target becomes usual.
constexpr double kSuddenRoll = 0.22;  // Radians.
constexpr double kSlipping = 0.25;    // Of a pattern's repeat, by which a target may move before it slips.
constexpr double kClearlyLikelier = 0.05;
constexpr double kOnItsWay = 0.2;  // Of its size, by which a target may stray from its way between frames.
// Observations, of two numbers each, that tell a rigid placement's six unknowns and still check each other.
constexpr std::ptrdiff_t kFewestHeld = 4;
constexpr double kAgreeing = 2.5;  // Standard deviations within which an observation agrees with a placement.

/// A placement moved on by a change of pose, through the same lens.
Placement MovedOn(const Placement& placement, const Change& change) {
    Placement moved = placement + change;
    moved.distortion = placement.distortion;
    return moved;
}

}  // namespace

Follower::Follower(std::shared_ptr<const TargetModel> target, const Placement& placement, double share,
                   std::shared_ptr<Readout> readout)
    : target(std::move(target)), readout(std::move(readout)), placement(placement), usualShare(share) {}

void Follower::Follow(const Frame& frame) {
    std::optional<Alignment> alignment = Look(frame);
    if (alignment && MaySlip(*alignment, frame)) alignment = Unslipped(std::move(*alignment), frame);
    if (alignment && InACorner(*alignment, *target)) {
        // Where the target lately was, or was going, may tell the two tilts of a small part of it apart;
        // before it has been seen here, that is where it was found.
        std::vector<Placement> lately;
        if (framesMissed <= kBridged) lately = {placement, Going()};
        alignment = FromACorner(
            std::move(*alignment), *target, frame.camera,
            [&](const Placement& mirrored) {
                return Align(*target, frame, {mirrored, placement, shutter.value}, Reach::Near);
            },
            lately);
    }
    bool held = false;
    if (!alignment) {
        alignment = Held(frame);
        held = alignment.has_value();
    }
    if (!alignment) {
        framesSeen = 0;
        share = 0;
        ++framesMissed;
        return;
    }
    // The motion bridges a frame or two without the target, which blur and shake are apt to cause.
    const bool bridged = hasRigid && framesMissed <= kBridged;
    const std::optional<Placement> before =
        bridged ? std::optional(rigid + rigidMotion * double(framesMissed)) : std::nullopt;
    const Fit fit =
        held ? Fit{alignment->placement}
             : readout->Undo(*alignment, before,
                             bridged && hasMotion ? std::optional(rigidMotion) : std::nullopt, frame);
    // A held placement is the motion's own, which judges neither the motion nor the steadying.
    if (!held) surprise = Surprise(*alignment, frame);
    steady = Seen() && !held ? Steadied(fit, steady) : fit.placement;
    rigidMotion = before ? fit.placement - *before : Change();
    hasMotion = before.has_value();
    rigid = fit.placement;
    hasRigid = true;
    const Change moved = Seen() ? alignment->placement - placement : Change();
    if (Seen() && framesSeen > 1) {
        for (int part = 0; part < 2; ++part) {
            const int first = 3 * part;  // Of the turn, then of the move.
            const cv::Vec3d last(velocity.val + first), now(moved.val + first);
            keptOnMisses[part] = keptOnMisses[part] * kForgetting + (now - last).dot(now - last);
            stoodMisses[part] = stoodMisses[part] * kForgetting + now.dot(now);
        }
    }
    velocity = moved;
    placement = alignment->placement;
    if (alignment->shutter) {
        // The share is the camera's own and changes only with its exposure, while under a shaking hand each
        // picture's blur points elsewhere than the motion since the picture before; so it is learnt over the
        // frames, and what a picture's blur has besides is measured anew in each.
        shutter.Learn(alignment->shutter->share, alignment->shutter->certainty, kForgetting);
    }
    share = alignment->support.share;
    usualShare = std::max(share, usualShare * kForgetting);
    ++framesSeen;
    framesMissed = 0;
    framesHeld = held ? framesHeld + 1 : 0;
}

Placement Follower::Going() const { return MovedOn(placement, velocity * double(framesMissed + 1)); }

Placement Follower::Expected() const { return MovedOn(placement, Seen() ? velocity : Change()); }

Placement Follower::Foreseen() const {
    // Whether the motion keeps on or stops, each guess counts as much as the other has lately been wrong.
    Change going = velocity;
    for (int part = 0; part < 2; ++part) {
        const double misses = keptOnMisses[part] + stoodMisses[part];
        const double keptOn = misses > 0 ? stoodMisses[part] / misses : 1;
        for (int i = 3 * part; i < 3 * part + 3; ++i) going[i] *= keptOn;
    }
    return MovedOn(placement, going);
}

double Follower::Surprise(const Alignment& alignment, const Frame& frame) const {
    if (!Seen()) return INFINITY;
    return Footprint(*target, alignment.placement, frame).DistanceFrom(frame.camera * Expected().ToCamera());
}

bool Follower::MaySlip(const Alignment& alignment, const Frame& frame) const {
    if (target->Repeats().empty()) return false;
    // While the motion keeps to its course, it keeps the target on its own repeat.
    double shortest = INFINITY;
    for (const cv::Vec2d& repeat : target->Repeats()) shortest = std::min(shortest, cv::norm(repeat));
    const double slip = kSlipping * shortest * Footprint(*target, alignment.placement, frame).Scale();
    return surprise > slip || Surprise(alignment, frame) > slip;
}

std::optional<Alignment> Follower::Unslipped(Alignment alignment, const Frame& frame) const {
    const double found = Likeness(*target, alignment.placement, frame);
    double best = found, runnerUp = 0;
    Placement likeliest = alignment.placement;
    for (const cv::Vec2d& repeat : target->Repeats()) {
        for (const double way : {1.0, -1.0}) {
            const Placement slid = alignment.placement.Slid(way * repeat);
            const double likeness = Likeness(*target, slid, frame);
            runnerUp = std::max(runnerUp, std::min(likeness, best));
            if (likeness > best) {
                best = likeness;
                likeliest = slid;
            }
        }
    }
    if (best - runnerUp < kClearlyLikelier) return {};
    if (best == found) return alignment;
    Alignment moved = Align(*target, frame, {likeliest, placement, shutter.value}, Reach::Near);
    if (!moved.support.ProvesPresence()) return {};
    return moved;
}

std::optional<Alignment> Follower::Held(const Frame& frame) const {
    if (!Seen() || framesHeld >= kBridged) return {};
    const Placement expected = Expected();
    Alignment seen = Align(*target, frame, {expected, placement, shutter.value}, Reach::Near);
    if (std::ssize(seen.observations) < kFewestHeld || !InACorner(seen, *target)) return {};
    // The motion is trusted as far as it proved right when the target was last aligned, never more than an
    // alignment's own corners must be known, and less with each frame held on it.
    const double doubt = std::max(surprise, kLeastKnownCorners) * std::sqrt(framesHeld + 1.0);
    Alignment held = std::move(seen);
    held.placement =
        FitHoldingCorners(expected, held.observations, frame.camera, target->AspectRatio(), doubt);
    const cv::Matx33d toPixels = frame.camera * held.placement.ToCamera();
    const auto agreeing = std::ranges::count_if(held.observations, [&](const Observation& observation) {
        return observation.Misfit(toPixels) < kAgreeing * kAgreeing;
    });
    if (agreeing < kFewestHeld || agreeing < kDoubtful * held.observations.size()) return {};
    return held;
}

bool Follower::OnItsWay(const Alignment& alignment, const Frame& frame) const {
    const Footprint footprint(*target, alignment.placement, frame);
    const Placement going = Going();
    // A shaking hand turns back often, so where the target was counts as much as where it was going.
    const double off = std::min(footprint.DistanceFrom(frame.camera * placement.ToCamera()),
                                footprint.DistanceFrom(frame.camera * going.ToCamera()));
    return off < kOnItsWay * footprint.Side();
}

bool Follower::HasGivenUp() const { return framesMissed > kPatience; }

std::optional<Alignment> Follower::Look(const Frame& frame) const {
    const auto align = [&](const Placement& guess, Reach reach) {
        return Align(*target, frame, {guess, placement, shutter.value}, reach);
    };
    const Placement expected = Expected();
    Alignment likeliest = align(expected, Reach::Near);

    Alignment best = likeliest;
    const auto tryFrom = [&](const Placement& guess, Reach reach) {
        if (best.support.ProvesPresence() && !IsDoubtful(best.support.share)) return;
        Alignment other = align(guess, reach);
        if (other.support.Merit() > best.support.Merit()) best = std::move(other);
    };
    tryFrom(placement, Reach::Far);
    if (Seen()) {
        tryFrom(Foreseen(), Reach::Near);
        tryFrom(expected, Reach::Far);
    }
    for (const double roll : {kSuddenRoll, -kSuddenRoll}) tryFrom(expected + Change(0, 0, roll), Reach::Near);
    tryFrom(best.placement, Reach::Near);

    // The more places are tried, the likelier one fits by chance; so weak evidence counts only in the first,
    // and a target that was lost a moment ago is taken back only on as much evidence as it usually has.
    const double least = framesMissed > 0 ? kDoubtful * usualShare : usualShare / 2;
    if (best.support.ProvesPresence() && best.support.share > least) return best;
    // Blur and shake take more from fine print than from a photograph, but a target that was seen a moment
    // ago and is found again where it was going cannot be there by chance.
    if (!target->Repeats().empty() && (Seen() || framesMissed <= kBridged) &&
        best.support.SuggestsPresence() && OnItsWay(best, frame))
        return best;
    if (Seen() && likeliest.support.SuggestsPresence()) return likeliest;
    return {};
}

}  // namespace arshow::targets
