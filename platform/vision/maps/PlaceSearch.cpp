#include "vision/maps/PlaceSearch.h"

#include <algorithm>
#include <random>

namespace arshow::mapping {
namespace {

constexpr int kMaxMatches = 400;
constexpr int kTrials = 1000;
constexpr int kMinVotes = 10;
constexpr float kVoteRadius = 0.025f;  // At depth 1; leaves room for a device that is a degree off level.

/// The matches whose look fits one place in the map clearly better than any other, the clearest first.
std::vector<Match> MatchByLook(const View& view, std::span<const MapPoint> points,
                               const DescriptorIndex& index) {
    constexpr int kNeighbours = 3, kMinLead = 6;
    constexpr float kSamePlace = 0.15f;

    std::vector<std::pair<int, Match>> leads;
    for (int mark = 0; mark < std::ssize(view.Marks()); ++mark) {
        const auto nearest =
            index.Nearest(view.Marks()[mark].descriptor, kNeighbours, kMaxLikeness + kMinLead);
        if (nearest.empty()) continue;
        const auto rival = std::ranges::find_if(nearest, [&](const auto& other) {
            return glm::distance(points[other.index].position, points[nearest[0].index].position) >
                   kSamePlace;
        });
        const int lead =
            (rival == nearest.end() ? kMaxLikeness + kMinLead : rival->distance) - nearest[0].distance;
        if (lead >= kMinLead) leads.push_back({lead, {nearest[0].index, mark}});
    }
    std::ranges::stable_sort(leads, std::greater(), &std::pair<int, Match>::first);
    leads.resize(std::min<std::size_t>(leads.size(), kMaxMatches));

    std::vector<Match> matches;
    matches.reserve(leads.size());
    for (const auto& [lead, match] : leads) matches.push_back(match);
    return matches;
}

/// The poses of a camera of known tilt that sees point `a` in the level direction `toA`, and `b` in `toB`.
std::vector<Pose> PosesSeeing(Vector3 a, Vector3 toA, Vector3 b, Vector3 toB, Quaternion attitude) {
    if (std::abs(toA.y) < std::abs(toB.y)) return PosesSeeing(b, toB, a, toA, attitude);

    // The difference in height ties the depth of a to that of b, and the distance between them fixes both.
    const Vector3 apart = a - b;
    const Vector3 fixed = toA * (apart.y / toA.y);
    const Vector3 growing = toA * (toB.y / toA.y) - toB;
    const float square = glm::dot(growing, growing);
    const float middle = -glm::dot(fixed, growing) / square;
    const float reach =
        std::sqrt(middle * middle + (glm::dot(apart, apart) - glm::dot(fixed, fixed)) / square);

    std::vector<Pose> poses;
    for (const float depth : {middle - reach, middle + reach}) {
        if (!std::isfinite(depth) || depth <= 0) continue;
        const Vector3 felt = fixed + growing * depth;
        const float heading = std::atan2(apart.x, apart.z) - std::atan2(felt.x, felt.z);
        const Quaternion turn = AngleAxis(glm::degrees(heading), kUp);
        poses.push_back({b - turn * toB * depth, turn * attitude});
    }
    return poses;
}

}  // namespace

std::optional<PoseFit> SearchPlace(const View& view, Quaternion attitude, std::span<const MapPoint> points,
                                   const DescriptorIndex& index) {
    const std::vector<Match> matches = MatchByLook(view, points, index);
    if (matches.size() < kMinVotes) return {};
    const auto place = [&](Match match) { return points[match.point].position; };
    const auto direction = [&](Match match) { return attitude * view.Marks()[match.mark].Direction(); };

    PoseFit best;
    std::vector<Match> votes;
    std::minstd_rand random;
    for (int trial = 0; trial < kTrials; ++trial) {
        const Match a = matches[random() % matches.size()], b = matches[random() % matches.size()];
        for (const Pose& pose : PosesSeeing(place(a), direction(a), place(b), direction(b), attitude)) {
            votes.clear();
            std::ranges::copy_if(
                matches, std::back_inserter(votes), [&, toCamera = pose.Inverse()](Match match) {
                    const auto at = AtDepthOne(toCamera * place(match));
                    return at && glm::distance(*at, view.Marks()[match.mark].at) < kVoteRadius;
                });
            if (votes.size() > best.matches.size()) best = {pose, votes};
        }
    }

    // A pose found by votes is known to about half a metre and a few degrees.
    constexpr float kRoughMetres = 0.5f, kRoughDegrees = 3;
    const auto roughly = [](const Pose& pose) { return Guess{pose, kRoughMetres, kRoughDegrees}; };
    best = FitPose(view, points, std::move(best.matches), roughly(best.pose));
    if (best.matches.size() < kMinVotes) return {};
    return FitPoseNear(view, points, roughly(best.pose));
}

}  // namespace arshow::mapping
