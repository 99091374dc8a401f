#pragma once

#include <memory>
#include <optional>

#include "vision/image/Alignment.h"
#include "vision/image/Learnt.h"
#include "vision/image/Readout.h"
#include "vision/image/Steadying.h"

namespace arshow::targets {

/// Keeps up with one target from picture to picture. When it loses the target it says so at once, but goes on
/// looking where it was for a moment, since blur or a passing hand are soon over.
class Follower {
public:
    /// Starts from where the target was in an earlier picture, and the share of it that was seen there. The
    /// readout is the camera's, and shared by all that follow targets in its pictures.
    Follower(std::shared_ptr<const TargetModel> target, const Placement& placement, double share,
             std::shared_ptr<Readout> readout);

    void Follow(const Frame& frame);

    /// Whether the target is in the last picture, and in how many in a row it has been.
    bool Seen() const { return framesSeen > 0; }
    std::int64_t FramesSeen() const { return framesSeen; }
    bool HasGivenUp() const;
    /// Of the last alignment; 0 while the target is not seen.
    double Share() const { return share; }
    /// Whether much less of the target agrees than lately. Something may have come before it, or it may have
    /// been caught by the wrong part of a pattern.
    bool InDoubt() const { return IsDoubtful(share); }

    /// Where it was last seen: as it fits the picture best, and as content should stand on it.
    const Placement& Place() const { return placement; }
    Pose SteadyPose() const { return FromCv(steady.pose); }

private:
    /// A share below this part of the usual one is in doubt.
    static constexpr double kDoubtful = 0.75;
    /// Of a frame, until the blur has been measured.
    static constexpr double kLikelyShutter = 0.2;

    bool IsDoubtful(double newShare) const { return newShare < kDoubtful * usualShare; }
    std::optional<Alignment> Look(const Frame& frame) const;
    /// Where the target would be if it kept moving as it did.
    Placement Expected() const;
    /// Where the target would be if its motion kept on only as far as it has lately done: a shaking hand
    /// turns back every frame or two, and then the last motion points where the target never goes.
    Placement Foreseen() const;
    /// Where the target would be now if it had kept moving as it did when last seen.
    Placement Going() const;
    /// Where a target that was seen in the last picture is now, when all that is seen of it is a few patches
    /// in a corner: too few to tell where its far corners are, but enough to mend where its motion takes it.
    /// None once it has been held so for as long as its motion is known, or if the patches disagree.
    std::optional<Alignment> Held(const Frame& frame) const;
    /// Whether an alignment lies about where the target was, or where it was going, when last seen.
    bool OnItsWay(const Alignment& alignment, const Frame& frame) const;
    /// How many pixels an alignment lies from there.
    double Surprise(const Alignment& alignment, const Frame& frame) const;
    /// Whether an alignment may have been caught by the wrong repeat of a pattern.
    bool MaySlip(const Alignment& alignment, const Frame& frame) const;
    /// The alignment with the repeat that the whole target resembles clearly best; none when that is not
    /// clear, since a wrong pose is worse than none.
    std::optional<Alignment> Unslipped(Alignment alignment, const Frame& frame) const;

    std::shared_ptr<const TargetModel> target;
    std::shared_ptr<Readout> readout;
    Placement placement;
    Placement rigid;     ///< As it fits the picture best without distortion, at the picture's moment,
    Change rigidMotion;  ///< and how that changed from the picture before.
    bool hasRigid = false;
    bool hasMotion = false;
    double surprise = INFINITY;  ///< Of the last alignment.
    Placement steady;
    Change velocity;
    /// How far, of late, each frame's turn and move were from the last frame's, and from none at all.
    cv::Vec2d keptOnMisses, stoodMisses;
    Learnt shutter{kLikelyShutter};
    double share = 0;
    double usualShare;
    std::int64_t framesSeen = 0;
    int framesMissed = 0;
    int framesHeld = 0;  ///< In a row, on its motion and a few patches.
};

}  // namespace arshow::targets
