#include "vision/image/Alignment.h"

#include <algorithm>

#include "vision/image/Footprint.h"
#include "vision/image/Patch.h"

namespace arshow {
namespace {

constexpr double kLeastSide = 40;  // Pixels of a level that a target must cover to be aligned there.
constexpr double kLeastBreadth = 20;
constexpr double kMostMagnification = 2.5;
constexpr int kCoarsePatches = 16;
constexpr int kMiddlePatches = 32;
constexpr int kFinePatches = 48;
constexpr int kNearRadius = 4;
constexpr int kFarRadius = 24;
constexpr int kOwnRadius = 2;  // How far a patch may stray from the shift that all have in common.

cv::Point Peak(const cv::Mat1f& correlations) {
    // Of equally good shifts, as along an edge or in a pattern, the smallest wins.
    constexpr float kCostOfPixel = 0.004f;
    const int radius = correlations.rows / 2;
    cv::Point peak;
    float best = 0;
    for (int y = -radius; y <= radius; ++y) {
        for (int x = -radius; x <= radius; ++x) {
            const float value = correlations(y + radius, x + radius) - kCostOfPixel * (std::abs(x) + std::abs(y));
            if (value > best) best = value, peak = {x, y};
        }
    }
    return peak;
}

class Aligner {
public:
    Aligner(const TargetModel& target, const Frame& frame, const Placement& guess)
        : target(target), frame(frame), result{guess} {}

    Alignment Run(Reach reach) {
        const Footprint footprint(target, result.placement, frame);
        const double room = std::min(footprint.Side() / kLeastSide, footprint.Breadth() / kLeastBreadth);
        if (!(room > 0.7)) return result;
        targetStep = target.Pixels()[0].cols / footprint.Scale();
        const int coarsest = std::clamp(std::ilogb(room), 0, frame.pyramid.Levels() - 1);
        const int finest = std::clamp(std::ilogb(2 / (kMostMagnification * targetStep)), 0, coarsest);

        ShiftAsAWhole(coarsest, reach == Reach::Far ? kFarRadius : kNearRadius);
        Refine(coarsest, kCoarsePatches, kOwnRadius);
        // With so few patches on the coarsest level, a second look is cheap and mends much.
        Forget();
        for (int level = coarsest; level >= finest; --level) {
            Refine(level, level == finest ? kFinePatches : level == coarsest ? kCoarsePatches : kMiddlePatches, 0);
        }
        result.placement = ResolveMirroring(result.placement, result.observations, frame.camera);
        CountAgreement();
        return std::move(result);
    }

private:
    /// What an observation is worth as a sign that the target is there.
    struct Vote {
        double weight;
        double correlation;
        int level;
    };

    cv::Matx33d ToLevel(int level) const { return Pyramid::ToLevel(level) * frame.camera * result.placement.ToCamera(); }

    std::vector<Patch> DrawPatches(int level, int count) const {
        constexpr int kMargin = Patch::kSide / 2 + 2;
        const cv::Matx33d toLevel = ToLevel(level), toTarget = target.ToPixels() * toLevel.inv();
        const cv::Size size = frame.pyramid[level].size();
        const cv::Rect2d inner(kMargin, kMargin, size.width - 2 * kMargin, size.height - 2 * kMargin);
        std::vector<Patch> patches;
        patches.reserve(count);
        for (const cv::Vec2d& spot : target.Spots(target.Pixels().LevelFor(targetStep * (1 << level)))) {
            const cv::Vec3d at = toLevel * Homogeneous(spot);
            if (at[2] <= 0 || !inner.contains({at[0] / at[2], at[1] / at[2]})) continue;
            if (const auto patch = Patch::Draw(target.Pixels(), toTarget, Apply(toLevel, spot))) patches.push_back(*patch);
            if (std::ssize(patches) == count) break;
        }
        return patches;
    }

    /// Turns the camera by the shift that suits all patches together best.
    void ShiftAsAWhole(int level, int radius) {
        const std::vector<Patch> patches = DrawPatches(level, kCoarsePatches);
        if (patches.empty()) return;
        cv::Mat1f votes(2 * radius + 1, 2 * radius + 1, 0.0f);
        cv::Vec2d middle;
        for (const Patch& patch : patches) {
            const cv::Mat1f correlations = patch.Correlations(frame.pyramid[level], {}, radius);
            std::transform(correlations[0], correlations[0] + votes.total(), votes[0], votes[0],
                           [&](float value, float sum) { return sum + value * std::max(value, 0.0f) / patches.size(); });
            middle += patch.Middle() / double(patches.size());
        }
        const cv::Point shift = Peak(votes);
        const cv::Matx33d toRay = (Pyramid::ToLevel(level) * frame.camera).inv();
        const cv::Vec3d from = cv::normalize(toRay * Homogeneous(middle));
        const cv::Vec3d to = cv::normalize(toRay * Homogeneous(middle + cv::Vec2d(shift.x, shift.y)));
        const cv::Matx33d turn = RotationBy(from.cross(to));
        CvPose& pose = result.placement.pose;
        pose = {turn * pose.rotation, turn * pose.translation};
    }

    void Refine(int level, int count, int radius) {
        constexpr double kLeastCorrelation = 0.5, kFaintContrast = 3;
        const cv::Mat1b& picture = frame.pyramid[level];
        const cv::Matx33d toPlace = ToLevel(level).inv(), toPixels = Pyramid::ToLevel(level).inv();
        for (const Patch& patch : DrawPatches(level, count)) {
            // Noise may well drown a faint patch, so little is made of missing one.
            const double weight = std::min(1.0, patch.Contrast() / (2 * kFaintContrast));
            sought += weight;
            const auto match = patch.Settle(picture, radius ? Peak(patch.Correlations(picture, {}, radius)) : cv::Point());
            if (!match || match->correlation < kLeastCorrelation) continue;
            result.observations.push_back({Apply(toPlace, patch.Middle()), Apply(toPixels, patch.Middle() + match->shift),
                                           match->certainty * (1.0 / (1 << 2 * level))});
            votes.push_back({weight, match->correlation, level});
        }
        result.placement = FitRobustly(result.placement, result.observations, frame.camera, radius ? 20 : 10);
    }

    void Forget() {
        result.observations.clear();
        votes.clear();
        sought = 0;
    }

    void CountAgreement() {
        constexpr double kGoodCorrelation = 0.7, kFarthest = 0.6;
        const cv::Matx33d toPixels = frame.camera * result.placement.ToCamera();
        for (std::size_t i = 0; i < votes.size(); ++i) {
            const Observation& observation = result.observations[i];
            const double offBy = std::sqrt(observation.Misfit(toPixels) / cv::trace(observation.certainty));
            if (votes[i].correlation < kGoodCorrelation || !(offBy < kFarthest * (1 << votes[i].level))) continue;
            ++result.agreeing;
            result.share += votes[i].weight / sought;
        }
    }

    const TargetModel& target;
    const Frame& frame;
    double targetStep = 1;  ///< Pixels of the target to one of the camera picture.
    Alignment result;
    std::vector<Vote> votes;  ///< One for each observation.
    double sought = 0;        ///< The weight of all patches that were looked for.
};

}  // namespace

bool Alignment::ProvesPresence() const { return agreeing >= 14 && share >= 0.35; }
bool Alignment::SuggestsPresence() const { return agreeing >= 10 && share >= 0.18; }

Alignment Align(const TargetModel& target, const Frame& frame, const Placement& guess, Reach reach) {
    return Aligner(target, frame, guess).Run(reach);
}

}  // namespace arshow
