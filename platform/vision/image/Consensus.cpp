#include "vision/image/Consensus.h"

#include <algorithm>
#include <functional>
#include <map>
#include <opencv2/calib3d.hpp>

namespace arshow {
namespace {

constexpr std::size_t kFewestPairs = 4;
constexpr std::size_t kMostSeeds = 150;
constexpr std::size_t kMostGroups = 3;

float SquaredLength(cv::Vec2f step) { return step[0] * step[0] + step[1] * step[1]; }

bool Agree(const FeaturePair& seed, const FeaturePair& other) {
    constexpr float kSlack = 0.25f, kPixelSlack = 4, kSlopeSlack = 0.45f;
    const float u = other.place[0] - seed.place[0], v = other.place[1] - seed.place[1];
    const cv::Vec2f expected(seed.slope(0, 0) * u + seed.slope(0, 1) * v, seed.slope(1, 0) * u + seed.slope(1, 1) * v);
    const cv::Vec2f error(other.pixel[0] - seed.pixel[0] - expected[0], other.pixel[1] - seed.pixel[1] - expected[1]);
    return SquaredLength(error) < SquaredLength({kPixelSlack * other.scale, 0}) + kSlack * kSlack * SquaredLength(expected) &&
           cv::norm(other.slope - seed.slope) < kSlopeSlack * cv::norm(seed.slope);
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
    const auto supportOf = [&](const FeaturePair& seed) {
        return std::ranges::count_if(pairs, [&](const FeaturePair& pair) { return Agree(seed, pair); });
    };
    std::multimap<std::size_t, FeaturePair, std::greater<>> seeds;
    for (const FeaturePair& seed : std::span(pairs).first(std::min(kMostSeeds, pairs.size()))) {
        seeds.emplace(supportOf(seed), seed);
    }

    std::vector<Consensus> groups;
    for (const auto& [support, seed] : seeds) {
        if (support < kFewestPairs || groups.size() == kMostGroups) break;
        // Most of this one's supporters may have gone into a larger group.
        if (2 * std::size_t(supportOf(seed)) < support) continue;
        const auto rest = std::stable_partition(pairs.begin(), pairs.end(), std::bind_front(Agree, seed));
        groups.push_back(WithoutRepeats({pairs.begin(), rest}));
        pairs.erase(pairs.begin(), rest);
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
