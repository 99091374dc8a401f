#include "vision/maps/Triangulation.h"

#include <algorithm>

#include "vision/maps/Geometry.h"

namespace arshow::mapping {
namespace {

constexpr int kPartners = 4;
constexpr float kMinBaseline = 0.1f;
constexpr float kMaxPartnerDegrees = 50;
constexpr float kMinParallax = 0.03f;   // Radians.
constexpr float kMaxOffPlane = 0.012f;  // Radians; the poses have not settled yet.
constexpr int kMinLead = 8;

/// The earlier key frames that are likeliest to show the same things from another place.
std::vector<int> PartnersOfLatest(const std::vector<KeyFrame>& frames) {
    constexpr float kBestBaseline = 0.4f, kDegreesPerMetre = 40;
    const Pose& latest = frames.back().pose;
    const auto baseline = [&](int frame) {
        return glm::distance(frames[frame].pose.position, latest.position);
    };
    const auto turn = [&](int frame) { return DegreesBetween(frames[frame].pose, latest); };

    std::vector<int> partners;
    for (int frame = 0; frame + 1 < std::ssize(frames); ++frame) {
        if (baseline(frame) >= kMinBaseline && turn(frame) <= kMaxPartnerDegrees) partners.push_back(frame);
    }
    std::ranges::stable_sort(partners, {}, [&](int frame) {
        return std::abs(baseline(frame) - kBestBaseline) + turn(frame) / kDegreesPerMetre;
    });
    partners.resize(std::min<std::size_t>(partners.size(), kPartners));
    return partners;
}

Ray SightOf(const KeyFrame& frame, int mark) {
    return {frame.pose.position, frame.pose.rotation * frame.view->Marks()[mark].Direction()};
}

/// Where two lines of sight come closest, if that is ahead of both and they cross steeply enough to tell.
std::optional<Vector3> Crossing(const Ray& a, const Ray& b) {
    const Vector3 normal = glm::cross(a.direction, b.direction);
    if (glm::length(normal) < kMinParallax) return {};
    const auto along = [&](const Ray& other) {
        return glm::dot(glm::cross(b.origin - a.origin, other.direction), normal) / glm::dot(normal, normal);
    };
    if (along(b) <= 0 || along(a) <= 0) return {};
    return (a.At(along(b)) + b.At(along(a))) / 2.0f;
}

/// The free mark of a key frame that lies on a line of sight and looks like `descriptor`, if only one does.
std::optional<int> MarkOnSight(const KeyFrame& frame, const Ray& sight, const Descriptor& descriptor) {
    const Vector3 plane = glm::conjugate(frame.pose.rotation) *
                          Normalized(glm::cross(sight.origin - frame.pose.position, sight.direction));
    const std::vector<Mark>& marks = frame.view->Marks();
    int best = -1, bestDistance = kMaxLikeness + kMinLead, rivalDistance = bestDistance;
    for (int mark = 0; mark < std::ssize(marks); ++mark) {
        if (std::abs(glm::dot(plane, Vector3(marks[mark].at, 1))) > kMaxOffPlane) continue;
        const int distance = Distance(descriptor, marks[mark].descriptor);
        // One corner is often found at several sizes, and is no rival to itself.
        if (best >= 0 && glm::distance(marks[mark].at, marks[best].at) > kMaxOffPlane) {
            rivalDistance = std::min(rivalDistance, std::max(distance, bestDistance));
        }
        if (distance < bestDistance) std::tie(best, bestDistance) = std::pair(mark, distance);
    }
    if (rivalDistance - bestDistance < kMinLead || frame.taken[best]) return {};
    return best;
}

}  // namespace

void TriangulateLatest(Survey& survey) {
    const int latest = int(survey.frames.size()) - 1;
    const KeyFrame& frame = survey.frames.back();
    const std::vector<int> partners = PartnersOfLatest(survey.frames);

    for (int mark = 0; mark < std::ssize(frame.taken); ++mark) {
        if (frame.taken[mark]) continue;
        const Ray sight = SightOf(frame, mark);
        std::optional<Vector3> position;
        std::vector<Observation> seen;
        for (const int partner : partners) {
            const KeyFrame& other = survey.frames[partner];
            const auto match = MarkOnSight(other, sight, frame.view->Marks()[mark].descriptor);
            if (!match) continue;
            if (!position) position = Crossing(sight, SightOf(other, *match));
            seen.push_back({partner, *match});
        }
        if (!position) continue;

        survey.points.push_back({*position});
        survey.observations.emplace_back();
        seen.push_back({latest, mark});
        for (const Observation one : seen) survey.Observe(int(survey.points.size()) - 1, one);
    }
}

}  // namespace arshow::mapping
