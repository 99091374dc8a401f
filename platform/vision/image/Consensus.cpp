#include "vision/image/Consensus.h"

#include <algorithm>
#include <functional>
#include <map>
#include <opencv2/calib3d.hpp>

namespace arshow::targets {
namespace {

constexpr std::size_t kFewestPairs = 4;
constexpr std::size_t kAlikeSeeds = 100;
constexpr std::size_t kMostGroups = 5;

float SquaredLength(cv::Vec2f step) { return step[0] * step[0] + step[1] * step[1]; }

/// 0 for pairs that disagree. Agreement over a long way, where much error must be allowed, is worth less
/// than 1.
float Agreement(const FeaturePair& seed, const FeaturePair& other) {
    constexpr float kSlack = 0.25f, kPixelSlack = 4, kSlopeSlack = 0.45f, kLongWay = 25 * 25;
    const float u = other.place[0] - seed.place[0], v = other.place[1] - seed.place[1];
    const cv::Vec2f expected(seed.slope(0, 0) * u + seed.slope(0, 1) * v,
                             seed.slope(1, 0) * u + seed.slope(1, 1) * v);
    const cv::Vec2f error(other.pixel[0] - seed.pixel[0] - expected[0],
                          other.pixel[1] - seed.pixel[1] - expected[1]);
    const float allowed =
        SquaredLength({kPixelSlack * other.scale, 0}) + kSlack * kSlack * SquaredLength(expected);
    if (SquaredLength(error) > allowed ||
        cv::norm(other.slope - seed.slope) > kSlopeSlack * cv::norm(seed.slope))
        return 0;
    return kLongWay / (kLongWay + allowed);
}

/// Several views and sizes show the same corner, which is still only one piece of evidence.
bool Repeats(const FeaturePair& a, const FeaturePair& b) {
    constexpr float kSamePixel = 3;
    return SquaredLength(a.pixel - b.pixel) < kSamePixel * kSamePixel;
}

std::vector<FeaturePair> WithoutRepeats(std::span<const FeaturePair> pairs) {
    std::vector<FeaturePair> distinct;
    for (const FeaturePair& pair : pairs) {
        if (std::ranges::none_of(distinct, std::bind_front(Repeats, pair))) distinct.push_back(pair);
    }
    return distinct;
}

double Backing(const FeaturePair& seed, std::span<const FeaturePair> pairs) {
    double weight = 0;
    for (const FeaturePair& pair : pairs) {
        const float agreement = Agreement(seed, pair);
        if (agreement > 0 && !Repeats(seed, pair)) weight += agreement;
    }
    return weight;
}

/// The pairs worth comparing with all others: those that are most alike, which come first, and those that
/// their neighbours back best, as a small target's few are.
std::vector<FeaturePair> Seeds(const std::vector<FeaturePair>& pairs) {
    constexpr float kCell = 80;
    std::map<std::pair<int, int>, std::vector<FeaturePair>> cells;
    for (const FeaturePair& pair : pairs)
        cells[{pair.pixel[0] / kCell, pair.pixel[1] / kCell}].push_back(pair);

    std::vector<FeaturePair> seeds(pairs.begin(), pairs.begin() + std::min(kAlikeSeeds, pairs.size()));
    for (const auto& [cell, neighbours] : cells) {
        std::vector<double> backings;
        for (const FeaturePair& pair : neighbours) backings.push_back(Backing(pair, neighbours));
        const auto best = std::ranges::max_element(backings);
        if (*best > 0) seeds.push_back(neighbours[best - backings.begin()]);
    }
    return seeds;
}

}  // namespace

std::vector<Consensus> FindConsensus(std::vector<FeaturePair> pairs) {
    std::ranges::stable_sort(pairs, {}, &FeaturePair::distance);
    std::multimap<double, FeaturePair, std::greater<>> seeds;
    for (const FeaturePair& seed : Seeds(pairs)) {
        seeds.emplace(Backing(seed, pairs), seed);
    }

    std::vector<Consensus> groups;
    for (const auto& [backing, seed] : seeds) {
        if (backing < 1 || groups.size() == kMostGroups) break;
        // Most of this one's backers may have gone into a weightier group.
        if (2 * Backing(seed, pairs) < backing) continue;
        const auto rest = std::stable_partition(pairs.begin(), pairs.end(), std::bind_front(Agreement, seed));
        const std::vector<FeaturePair> group = WithoutRepeats({pairs.begin(), rest});
        if (group.size() >= kFewestPairs) groups.push_back({group, Backing(seed, group)});
        pairs.erase(pairs.begin(), rest);
    }
    return groups;
}

std::optional<Placement> PlacementOf(const Consensus& consensus, const cv::Matx33d& camera) {
    constexpr double kFeatureError = 0.8;  // Pixels of the feature's level.
    constexpr double kOutlier = 3;         // The same, for an affine fit's outliers.
    constexpr int kTries = 200;            // Of random samples.
    constexpr double kLeastMagnification =
        1;  // Pixels per unit of place: a target smaller than a pixel is none.
    std::vector<cv::Point2f> places, pixels;
    std::vector<Observation> observations;
    double scale = 0;
    for (const FeaturePair& pair : consensus.pairs) {
        places.emplace_back(pair.place);
        pixels.emplace_back(pair.pixel);
        observations.push_back(
            {pair.place, pair.pixel, cv::Matx22d::eye() * std::pow(kFeatureError * pair.scale, -2)});
        scale += pair.scale / consensus.pairs.size();
    }

    std::vector<std::uint8_t> fits;
    const cv::Mat found = cv::estimateAffine2D(places, pixels, fits, cv::RANSAC, kOutlier * scale, kTries);
    if (found.empty() || std::size_t(cv::countNonZero(fits)) < kFewestPairs) return {};
    const cv::Matx23d affine = found;
    const cv::Matx22d slope = affine.get_minor<2, 2>(0, 0);
    if (!(cv::determinant(slope) > kLeastMagnification)) return {};

    const cv::Vec2d middle(cv::mean(places, fits).val);
    const Placement one = Placement::Showing(middle, affine * Homogeneous(middle), slope, camera);
    return ResolveMirroring(FitRobustly(one, observations, camera, 10), observations, camera);
}

}  // namespace arshow::targets
