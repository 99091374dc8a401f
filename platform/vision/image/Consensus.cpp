#include "vision/image/Consensus.h"

#include <algorithm>
#include <opencv2/calib3d.hpp>

namespace arshow {
namespace {

constexpr std::size_t kFewestPairs = 4;
constexpr std::size_t kMostSeeds = 150;
constexpr std::size_t kMostGroups = 3;

float SquaredLength(const auto& value) { return value.dot(value); }

bool Agree(const FeaturePair& seed, const FeaturePair& other) {
    constexpr float kSlack = 0.25f, kPixelSlack = 3, kSlopeSlack = 0.45f;
    const cv::Vec2f expected = seed.slope * (other.place - seed.place);
    const float allowed = kSlack * kSlack * SquaredLength(expected) + SquaredLength(cv::Vec2f::all(kPixelSlack * other.scale));
    return SquaredLength(other.pixel - seed.pixel - expected) < allowed &&
           SquaredLength(other.slope - seed.slope) < kSlopeSlack * kSlopeSlack * SquaredLength(seed.slope);
}

/// Several views and sizes show the same corner, which is still only one piece of evidence.
Consensus WithoutRepeats(const Consensus& pairs) {
    constexpr float kSamePixel = 3;
    Consensus distinct;
    for (const FeaturePair& pair : pairs) {
        const auto repeats = [&](const FeaturePair& kept) {
            return SquaredLength(kept.pixel - pair.pixel) < kSamePixel * kSamePixel;
        };
        if (std::ranges::none_of(distinct, repeats)) distinct.push_back(pair);
    }
    return distinct;
}

}  // namespace

std::vector<Consensus> FindConsensus(std::vector<FeaturePair> pairs) {
    std::ranges::stable_sort(pairs, {}, &FeaturePair::distance);
    std::vector<Consensus> groups;
    while (groups.size() < kMostGroups) {
        FeaturePair bestSeed;
        std::size_t most = 0;
        for (const FeaturePair& seed : std::span(pairs).first(std::min(kMostSeeds, pairs.size()))) {
            const std::size_t count = std::ranges::count_if(pairs, [&](const auto& pair) { return Agree(seed, pair); });
            if (count > most) most = count, bestSeed = seed;
        }
        if (most < kFewestPairs) break;
        const auto group = std::ranges::stable_partition(pairs, [&](const auto& pair) { return !Agree(bestSeed, pair); });
        groups.push_back(WithoutRepeats({group.begin(), group.end()}));
        pairs.erase(group.begin(), group.end());
    }
    std::erase_if(groups, [](const Consensus& group) { return group.size() < kFewestPairs; });
    return groups;
}

std::optional<Placement> PlacementOf(const Consensus& consensus, const cv::Matx33d& camera) {
    constexpr double kFeatureError = 0.8;  // Pixels of the feature's level.
    std::vector<cv::Point2f> places, pixels;
    std::vector<Observation> observations;
    double scale = 0;
    for (const FeaturePair& pair : consensus) {
        places.emplace_back(pair.place);
        pixels.emplace_back(pair.pixel);
        observations.push_back({pair.place, pair.pixel, cv::Matx22d::eye() * std::pow(kFeatureError * pair.scale, -2)});
        scale += pair.scale / consensus.size();
    }

    std::vector<std::uint8_t> fits;
    const cv::Mat found = cv::estimateAffine2D(places, pixels, fits, cv::RANSAC, 3 * scale, 200);
    if (found.empty() || std::size_t(cv::countNonZero(fits)) < kFewestPairs) return {};
    const cv::Matx23d affine = found;
    const cv::Matx22d slope = affine.get_minor<2, 2>(0, 0);
    if (!(cv::determinant(slope) > 1)) return {};

    const cv::Vec2d middle(cv::mean(places, fits).val);
    const Placement one = Placement::Showing(middle, affine * Homogeneous(middle), slope, camera);
    return ResolveMirroring(FitRobustly(one, observations, camera, 10), observations, camera);
}

}  // namespace arshow
