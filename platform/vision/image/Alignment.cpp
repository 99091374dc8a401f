#include "vision/image/Alignment.h"

#include <algorithm>

#include "vision/image/CommonShift.h"
#include "vision/image/Footprint.h"

namespace arshow::targets {
namespace {

constexpr double kLeastSide = 40;  // Pixels of a level that a target must cover to be aligned there.
constexpr double kLeastBreadth = 20;
constexpr double kMostMagnification = 2.5;
constexpr int kCoarsePatches = 16;
constexpr int kMiddlePatches = 24;
constexpr int kFinePatches = 48;
constexpr std::size_t kFewestPatches = 2;
constexpr int kNearRadius = 4;
constexpr int kFarRadius = 24;
constexpr double kLeastRoom = 0.7;      // Of the least side and breadth, below which a target is too small.
constexpr double kBlurAllowance = 1.2;  // For a blur that is longer than it was measured.
constexpr double kLeastBlurringMotion = 6;   // Pixels of the full picture.
constexpr double kLeastResemblance = 0.5;    // Correlation of a patch by which it may judge a blur.
constexpr std::ptrdiff_t kFewestJudges = 4;  // Patches by which a blur is judged.
constexpr double kClearGain = 2;  // Standard errors by which a blur must make the patches more alike.

class Aligner {
public:
    Aligner(const TargetModel& target, const Frame& frame, const Guess& guess)
        : target(target),
          frame(frame),
          before(guess.before),
          shutter(guess.shutter),
          result{guess.placement} {}

    Alignment Run(Reach reach) {
        const Footprint footprint(target, result.placement, frame);
        const double room = std::min(footprint.Side() / kLeastSide, footprint.Breadth() / kLeastBreadth);
        if (!(room > kLeastRoom)) return result;
        targetStep = target.Pixels()[0].cols / footprint.Scale();
        const int coarsest = std::clamp(std::ilogb(room), 0, frame.pyramid.Levels() - 1);
        const auto levelAbove = [&](double pixels) {
            return std::clamp(std::ilogb(pixels), -1, coarsest - 1) + 1;
        };

        Catch(coarsest, reach == Reach::Far ? kFarRadius : kNearRadius);
        const bool blurring = Motion() > kLeastBlurringMotion;
        const int measured = levelAbove(Motion() / Patch::kLongestBlur);
        if (blurring) MeasureBlur(measured);

        // Finer levels show nothing that the target's file, or the blur, has not lost.
        const int finest = std::max(levelAbove(1 / (kMostMagnification * targetStep)),
                                    levelAbove(kBlurAllowance * Blur() / Patch::kLongestBlur));
        for (int level = coarsest; level >= finest; --level) {
            // A blur too short to be drawn where it was measured is drawn at the finest level, so it must be
            // seen there.
            if (blurring && level == finest && level < measured &&
                Blur() / (1 << level) >= Patch::kShortestBlur)
                MeasureBlur(level);
            Refine(level, level == finest     ? kFinePatches
                          : level == coarsest ? kCoarsePatches
                                              : kMiddlePatches);
            if (evidence.Observations().size() < kFewestPatches) return std::move(result);
        }
        result.observations = evidence.Observations();
        result.placement = ResolveMirroring(result.placement, result.observations, frame.camera);
        result.support = evidence.SupportFor(result.placement);
        return std::move(result);
    }

private:
    cv::Matx33d ToLevel(const Placement& placement, int level) const {
        return Pyramid::ToLevel(level) * frame.camera * placement.ToCamera();
    }

    /// How many pixels long the blur may be.
    double Blur() const { return Motion() * shutter + cv::norm(swerve); }

    /// How many pixels the target has moved since the picture before.
    double Motion() const {
        return Footprint(target, result.placement, frame).DistanceFrom(frame.camera * before.ToCamera());
    }

    /// Draws patches of the target as a level of the picture shows them.
    class Drawing {
    public:
        Drawing(const Aligner& aligner, int level)
            : aligner(aligner),
              level(level),
              toLevel(aligner.ToLevel(aligner.result.placement, level)),
              toLevelBefore(aligner.ToLevel(aligner.before, level)),
              toTarget(aligner.target.ToPixels() * toLevel.inv()),
              inner(Patch::Room(aligner.frame.pyramid[level].size())) {}

        /// The patch around a spot, blurred by a share of its way since the picture before and by a swerve
        /// from that way, in pixels of the full picture; none where it is not wholly in view.
        std::optional<Patch> Draw(const cv::Vec2d& spot, double shutter, cv::Vec2d swerve) const {
            const cv::Vec2d at = Apply(toLevel, spot);
            if (!InView(spot, at)) return {};
            return Patch::Draw(aligner.target.Pixels(), toTarget, at, Blur(spot, at, shutter, swerve));
        }

        /// The target around a spot, from which its patch is drawn under any blur; none where it is not
        /// wholly in view.
        std::optional<Patch::Canvas> CanvasAt(const cv::Vec2d& spot) const {
            const cv::Vec2d at = Apply(toLevel, spot);
            if (!InView(spot, at)) return {};
            return Patch::Canvas(aligner.target.Pixels(), toTarget, at);
        }

        /// The blur at a spot, in pixels of the level.
        cv::Vec2d Blur(const cv::Vec2d& spot, double shutter, cv::Vec2d swerve) const {
            return Blur(spot, Apply(toLevel, spot), shutter, swerve);
        }

    private:
        bool InView(const cv::Vec2d& spot, const cv::Vec2d& at) const {
            return inner.contains(at) && (toLevel * Homogeneous(spot))[2] > 0;
        }

        cv::Vec2d Blur(const cv::Vec2d& spot, const cv::Vec2d& at, double shutter, cv::Vec2d swerve) const {
            return (at - Apply(toLevelBefore, spot)) * shutter + swerve * (1.0 / (1 << level));
        }

        const Aligner& aligner;
        int level;
        cv::Matx33d toLevel, toLevelBefore, toTarget;
        cv::Rect2d inner;
    };

    Drawing DrawingAt(int level) const { return {*this, level}; }

    const std::vector<cv::Vec2d>& Spots(int level) const {
        return target.Spots(target.Pixels().LevelFor(targetStep * (1 << level)));
    }

    std::vector<Patch> DrawPatches(int level, int count) const {
        const Drawing drawing = DrawingAt(level);
        std::vector<Patch> patches;
        patches.reserve(count);
        for (const cv::Vec2d& spot : Spots(level)) {
            if (const auto patch = drawing.Draw(spot, shutter, swerve)) patches.push_back(*patch);
            if (std::ssize(patches) == count) break;
        }
        return patches;
    }

    /// Brings the placement to within a pixel of the level.
    void Catch(int level, int radius) {
        const std::vector<Patch> patches = DrawPatches(level, kCoarsePatches);
        if (patches.empty()) return;
        const CommonShift shift = FindCommonShift(patches, frame.pyramid[level], radius);
        const cv::Matx33d toPlace = ToLevel(result.placement, level).inv();
        Evidence rough(frame);
        for (std::size_t i = 0; i < patches.size(); ++i) rough.Seek(patches[i], level, shift.own[i], toPlace);

        const cv::Matx33d toRay = (Pyramid::ToLevel(level) * frame.camera).inv();
        const Placement shifted =
            result.placement.Panned(toRay * Homogeneous(shift.from), toRay * Homogeneous(shift.to));
        result.placement = FitRobustly(shifted, rough.Observations(), frame.camera, 20);
    }

    /// A patch by which a blur is judged, where it lies best under the blur first thought of. A blur smears a
    /// patch alike both ways, so that hardly moves, and the judgement is not swayed by patches that settle
    /// for one blur and not for another.
    struct Judge {
        cv::Vec2d spot;
        Patch::Canvas canvas;
        Tile seen;  ///< What the picture shows of the patch.
    };

    std::vector<Judge> SettleJudges(const Drawing& drawing, int level) const {
        constexpr int kPatches = 12;
        std::vector<Judge> judges;
        for (const cv::Vec2d& spot : Spots(level)) {
            auto canvas = drawing.CanvasAt(spot);
            const auto patch = canvas ? canvas->Draw(drawing.Blur(spot, shutter, swerve)) : std::nullopt;
            if (!patch) continue;
            const auto match = patch->Settle(frame.pyramid[level], {});
            if (!match || match->correlation < kLeastResemblance) continue;
            if (const auto seen = patch->Seen(frame.pyramid[level], match->shift))
                judges.push_back({spot, std::move(*canvas), *seen});
            if (std::ssize(judges) == kPatches) break;
        }
        return judges;
    }

    /// How alike the judges and the picture are under the blurs tried. A blur is taken only where the judges
    /// resemble the picture more with it clearly more often than by chance: most of a picture may tell
    /// nothing of the blur, and a little less that is smooth resembles a smooth picture a little more.
    class BlurTrial {
    public:
        BlurTrial(const Drawing& drawing, std::vector<Judge> judges, double share, cv::Vec2d swerve)
            : drawing(drawing), judges(std::move(judges)), best(Resemblance(share, swerve)) {}

        /// Whether a blur makes the judges resemble the picture clearly more than the best so far, which it
        /// then becomes.
        bool Better(double share, cv::Vec2d swerve) {
            const std::vector<double> tried = Resemblance(share, swerve);
            double sum = 0, squares = 0;
            for (std::size_t i = 0; i < tried.size(); ++i) {
                const double gain = tried[i] - best[i];
                sum += gain;
                squares += gain * gain;
            }
            const double count = tried.size(), mean = sum / count;
            const double spread = std::sqrt(std::max(0.0, squares / count - mean * mean) / (count - 1));
            if (!(mean > kClearGain * spread)) return false;
            best = tried;
            return true;
        }

    private:
        std::vector<double> Resemblance(double share, cv::Vec2d swerve) const {
            std::vector<double> each;
            each.reserve(judges.size());
            for (const Judge& judge : judges) {
                const auto look = judge.canvas.Look(drawing.Blur(judge.spot, share, swerve));
                each.push_back(look ? look->Dot(judge.seen) : 0);
            }
            return each;
        }

        const Drawing& drawing;
        std::vector<Judge> judges;
        std::vector<double> best;
    };

    /// Tries which blur makes the patches resemble the picture most: first how long a share of the motion
    /// since the picture before, then how far off that motion. A hand that shakes turns the camera back
    /// within a frame or two, so while the shutter was open the target may have moved another way and by
    /// another length than it did since the picture before.
    void MeasureBlur(int level) {
        const Drawing drawing = DrawingAt(level);
        std::vector<Judge> judges = SettleJudges(drawing, level);
        if (std::ssize(judges) < kFewestJudges) return;
        BlurTrial trial(drawing, std::move(judges), shutter, swerve);
        TryShares(trial);
        TrySwerves(trial, level);

        // The camera's own share is what the blur is of the way along which the target moved, over many
        // pictures; the swerve of each is told apart from it there.
        const double scale = 1 << level;
        const cv::Vec2d motion = drawing.Blur({}, 1, {}), blur = drawing.Blur({}, shutter, swerve);
        const double squared = motion.dot(motion);
        if (squared > 0)
            result.shutter = {std::clamp(blur.dot(motion) / squared, 0.0, 1.0), squared * scale * scale};
    }

    /// Lengthens the share of the motion that blurs, or else shortens it, by steps while each is better.
    void TryShares(BlurTrial& trial) {
        constexpr double kShareStep = 0.2;
        for (const double step : {kShareStep, -kShareStep}) {
            const double start = shutter;
            for (double share = std::clamp(start + step, 0.0, 1.0); share != shutter;
                 share = std::clamp(share + step, 0.0, 1.0)) {
                if (!trial.Better(share, swerve)) break;
                shutter = share;
            }
            if (shutter != start) break;
        }
    }

    /// Moves the swerve in steps of pixels of the level, halving them until a step gains nothing that could
    /// be seen.
    void TrySwerves(BlurTrial& trial, int level) {
        constexpr double kFirstStep = 2, kLastStep = 0.25;
        const double scale = 1 << level;
        const cv::Vec2d ways[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (double step = kFirstStep; step >= kLastStep; step /= 2) {
            for (bool moved = true; moved;) {
                moved = false;
                for (const cv::Vec2d& way : ways) {
                    const cv::Vec2d tried = swerve + way * (step * scale);
                    if (trial.Better(shutter, tried)) {
                        swerve = tried;
                        moved = true;
                        break;
                    }
                }
            }
        }
    }

    void Refine(int level, int count) {
        const cv::Matx33d toPlace = ToLevel(result.placement, level).inv();
        for (const Patch& patch : DrawPatches(level, count)) evidence.Seek(patch, level, {}, toPlace);
        result.placement = FitRobustly(result.placement, evidence.Observations(), frame.camera, 10);
    }

    const TargetModel& target;
    const Frame& frame;
    const Placement before;
    double targetStep = 1;  ///< Pixels of the target to one of the camera picture.
    double shutter;         ///< The share of the motion since the picture before that blurs this one.
    Alignment result;
    cv::Vec2d swerve;  ///< Of the blur, from a share of the motion since the picture before.
    Evidence evidence{frame};
};

}  // namespace

Alignment Align(const TargetModel& target, const Frame& frame, const Guess& guess, Reach reach) {
    return Aligner(target, frame, guess).Run(reach);
}

}  // namespace arshow::targets
