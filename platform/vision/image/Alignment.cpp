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

class Aligner {
public:
    Aligner(const TargetModel& target, const Frame& frame, const Guess& guess)
        : target(target), frame(frame), before(guess.before), result{guess.placement, guess.shutter} {}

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
        constexpr double kLeastBlurringMotion = 6;
        if (Motion() > kLeastBlurringMotion) MeasureShutter(levelAbove(Motion() / Patch::kLongestBlur));

        // Finer levels show nothing that the target's file, or the blur, has not lost.
        const int finest =
            std::max(levelAbove(1 / (kMostMagnification * targetStep)),
                     levelAbove(kBlurAllowance * Motion() * result.shutter / Patch::kLongestBlur));
        for (int level = coarsest; level >= finest; --level) {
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

    /// How many pixels the target has moved since the picture before.
    double Motion() const {
        return Footprint(target, result.placement, frame).DistanceFrom(frame.camera * before.ToCamera());
    }

    std::vector<Patch> DrawPatches(int level, int count, double shutter) const {
        const cv::Matx33d toLevel = ToLevel(result.placement, level), toLevelBefore = ToLevel(before, level);
        const cv::Matx33d toTarget = target.ToPixels() * toLevel.inv();
        const cv::Rect2d inner = Patch::Room(frame.pyramid[level].size());
        std::vector<Patch> patches;
        patches.reserve(count);
        for (const cv::Vec2d& spot : target.Spots(target.Pixels().LevelFor(targetStep * (1 << level)))) {
            const cv::Vec2d at = Apply(toLevel, spot);
            if (!inner.contains(at) || (toLevel * Homogeneous(spot))[2] <= 0) continue;
            const cv::Vec2d blur = (at - Apply(toLevelBefore, spot)) * shutter;
            if (const auto patch = Patch::Draw(target.Pixels(), toTarget, at, blur))
                patches.push_back(*patch);
            if (std::ssize(patches) == count) break;
        }
        return patches;
    }

    /// Brings the placement to within a pixel of the level.
    void Catch(int level, int radius) {
        const std::vector<Patch> patches = DrawPatches(level, kCoarsePatches, result.shutter);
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

    /// Tries which length of blur makes the patches resemble the picture most.
    void MeasureShutter(int level) {
        constexpr int kPatches = 8;
        constexpr double kStep = 0.2;
        const auto resemblance = [&](double shutter) {
            const std::vector<Patch> patches = DrawPatches(level, kPatches, shutter);
            double sum = 0;
            for (const Patch& patch : patches) {
                if (const auto match = patch.Settle(frame.pyramid[level], {}))
                    sum += std::pow(match->correlation, 2);
            }
            return sum / std::max<double>(patches.size(), 1);
        };
        double best = resemblance(result.shutter);
        for (const double step : {kStep, -kStep}) {
            const double start = result.shutter;
            for (double shutter = start + step; std::abs(shutter - 0.5) < 0.5 + kStep / 2; shutter += step) {
                const double value = resemblance(shutter);
                if (value <= best) break;
                best = value;
                result.shutter = shutter;
            }
            if (result.shutter != start) break;
        }
    }

    void Refine(int level, int count) {
        const cv::Matx33d toPlace = ToLevel(result.placement, level).inv();
        for (const Patch& patch : DrawPatches(level, count, result.shutter))
            evidence.Seek(patch, level, {}, toPlace);
        result.placement = FitRobustly(result.placement, evidence.Observations(), frame.camera, 10);
    }

    const TargetModel& target;
    const Frame& frame;
    const Placement before;
    double targetStep = 1;  ///< Pixels of the target to one of the camera picture.
    Alignment result;
    Evidence evidence{frame};
};

}  // namespace

Alignment Align(const TargetModel& target, const Frame& frame, const Guess& guess, Reach reach) {
    return Aligner(target, frame, guess).Run(reach);
}

}  // namespace arshow::targets
