#include "vision/image/TargetSearch.h"

#include <algorithm>

#include "vision/features/FeatureDetection.h"
#include "vision/image/Alignment.h"
#include "vision/image/Likeness.h"
#include "vision/image/Mirroring.h"

namespace arshow::targets {
namespace {

/// A letter or two in the same type can be a good share of a plain target's patches; but then the rest of it
/// looks nothing like the camera picture. Blur leaves few patches of fine print, but the whole still looks
/// plainly like the picture.
bool Convinces(const Alignment& alignment, const TargetModel& target, const Frame& frame) {
    constexpr double kEnough = 0.8, kPlainlyAlike = 0.7;
    const double share = alignment.support.share;
    if (alignment.support.ProvesPresence() && share > kEnough) return true;
    if (!alignment.support.SuggestsPresence()) return false;
    const double likeness = Likeness(target, alignment.placement, frame);
    return (alignment.support.ProvesPresence() && share + likeness > kEnough) || likeness > kPlainlyAlike;
}

}  // namespace

std::vector<Find> TargetSearch::Search(const Frame& frame, const std::vector<Find>& followed) {
    if (!index) BuildIndex();
    auto pairs = Pair(FeaturesOf(frame.pyramid[0]));
    for (const Find& find : followed) pairs.erase(find.target);
    return Choose(Verify(std::move(pairs), frame), followed, frame);
}

void TargetSearch::BuildIndex() {
    std::vector<Descriptor> descriptors;
    for (const auto& [target, model] : targets) {
        for (const TargetFeature& feature : model->Features()) {
            entries.push_back({target, &feature});
            descriptors.push_back(feature.descriptor);
        }
    }
    index.emplace(std::move(descriptors));
}

std::vector<Feature> TargetSearch::FeaturesOf(const cv::Mat1b& picture) {
    // Most searches look at the picture at a modest size, whatever the camera's. One of each round is slower,
    // but makes out small targets.
    constexpr double kUsualPixels = 640 * 480, kCloserPixels = 1280 * 960, kMostEnlargement = 4;
    const double pixels = searches++ % kRound == 1
                              ? std::min(kCloserPixels, kMostEnlargement * picture.total())
                              : std::min<double>(kUsualPixels, picture.total());
    const cv::Mat1b sized = Resized(picture, WithArea(picture.size(), pixels));
    const Vector2 toPicture = Vector2(picture.cols, picture.rows) / Vector2(sized.cols, sized.rows);
    std::vector<Feature> features = DetectFeatures(sized, {.cellSize = 24, .perCell = 2});
    for (Feature& feature : features) {
        feature.at *= toPicture;
        feature.scale *= toPicture.x;
    }
    return features;
}

std::map<int, std::vector<FeaturePair>> TargetSearch::Pair(const std::vector<Feature>& features) const {
    // Runners-up are kept: in a pattern, or among similar targets, the nearest need not be the right one.
    constexpr int kCandidates = 3, kFarthest = 64, kAlmostAsNear = 8;
    std::map<int, std::vector<FeaturePair>> pairs;
    for (const Feature& feature : features) {
        const auto neighbours = index->Nearest(feature.descriptor, kCandidates, kFarthest);
        for (const auto& [at, distance] : neighbours) {
            if (distance > neighbours.front().distance + kAlmostAsNear) break;
            const auto& [target, known] = entries[at];
            pairs[target].push_back({known->place,
                                     {feature.at.x, feature.at.y},
                                     AxesOf(feature) * known->toOwnAxes,
                                     feature.scale,
                                     distance});
        }
    }
    return pairs;
}

std::vector<Find> TargetSearch::Verify(std::map<int, std::vector<FeaturePair>> pairs,
                                       const Frame& frame) const {
    std::vector<std::pair<int, Consensus>> groups;
    for (auto& [target, own] : pairs) {
        for (Consensus& group : FindConsensus(std::move(own))) groups.emplace_back(target, std::move(group));
    }
    std::ranges::stable_sort(groups, std::greater(), [](const auto& group) { return group.second.weight; });

    constexpr int kMostFailures = 6;
    int failures = 0;
    std::vector<Find> finds;
    for (const auto& [target, group] : groups) {
        const auto guess = PlacementOf(group, frame.camera);
        if (!guess) continue;
        // The features may all lie in one corner; each alignment reaches farther out from there.
        const TargetModel& model = *targets.at(target);
        Alignment alignment = Align(model, frame, {*guess}, Reach::Near);
        constexpr int kWidenings = 3;
        const auto align = [&](const Placement& from) { return Align(model, frame, {from}, Reach::Near); };
        for (int round = 0; round < kWidenings && alignment.support.SuggestsPresence(); ++round) {
            alignment = align(alignment.placement);
        }
        std::optional<Alignment> found = std::move(alignment);
        if (InACorner(*found, model)) found = FromACorner(std::move(*found), model, frame.camera, align);
        if (found && Convinces(*found, model, frame)) {
            finds.push_back({target, found->placement, found->support.share});
        } else if (++failures == kMostFailures) {
            break;
        }
    }
    return finds;
}

std::vector<Find> TargetSearch::Choose(std::vector<Find> finds, const std::vector<Find>& followed,
                                       const Frame& frame) const {
    if (finds.empty() || finds.size() + followed.size() == 1) return finds;
    constexpr double kHeadStart = 0.01;  // Of a followed target, so that two equals do not take turns.
    struct Claim {
        Find find;
        bool followed;
        double likeness;
    };
    std::vector<Claim> claims;
    claims.reserve(followed.size() + finds.size());
    const auto likeness = [&](const Find& find) {
        return Likeness(*targets.at(find.target), find.placement, frame);
    };
    for (const Find& find : followed) claims.push_back({find, true, likeness(find) + kHeadStart});
    for (const Find& find : finds) claims.push_back({find, false, likeness(find)});
    std::ranges::stable_sort(claims, std::greater(), &Claim::likeness);

    // Each target gets one place, and each place one target.
    std::vector<Find> granted, chosen;
    for (const Claim& claim : claims) {
        const auto conflicts = [&](const Find& other) {
            return other.target == claim.find.target ||
                   FootprintOf(other, frame).Coincides(FootprintOf(claim.find, frame));
        };
        if (std::ranges::any_of(granted, conflicts)) continue;
        granted.push_back(claim.find);
        if (!claim.followed) chosen.push_back(claim.find);
    }
    return chosen;
}

Footprint TargetSearch::FootprintOf(const Find& find, const Frame& frame) const {
    return {*targets.at(find.target), find.placement, frame};
}

}  // namespace arshow::targets
