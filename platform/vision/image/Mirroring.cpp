#include "vision/image/Mirroring.h"

#include <algorithm>

#include "vision/image/Corners.h"

namespace arshow::targets {
namespace {

constexpr double kClearlyWorse = 0.75;  // Of the other's merit, below which one fits clearly worse.
// Of how far one placement lies from where the target lately was, within which another lies clearly nearer.
constexpr double kClearlyNearer = 0.5;
constexpr double kEitherWouldDo = 0.2;  // Of its size, by which the two may lie apart.

/// The alignment or the one from its mirror image, if one of them is plainly the right one.
std::optional<Alignment> Unmirrored(Alignment alignment, const TargetModel& target, const cv::Matx33d& camera,
                                    const std::function<Alignment(const Placement&)>& align,
                                    std::span<const Placement> lately) {
    Alignment mirrored = align(alignment.placement.Mirrored(MiddleOf(alignment.observations)));
    const double own = alignment.support.Merit(), other = mirrored.support.Merit();
    if (other < kClearlyWorse * own) return alignment;
    if (own < kClearlyWorse * other) return mirrored;
    // What is seen fits both alike; where the target lately was may tell them apart.
    const double aspectRatio = target.AspectRatio();
    if (!lately.empty()) {
        const auto offBy = [&](const Alignment& candidate) {
            double off = INFINITY;
            for (const Placement& place : lately)
                off = std::min(off, CornersApart(candidate.placement, place, camera, aspectRatio));
            return off;
        };
        const double ownOff = offBy(alignment), otherOff = offBy(mirrored);
        if (ownOff < kClearlyNearer * otherOff) return alignment;
        if (otherOff < kClearlyNearer * ownOff) return mirrored;
    }
    const double apart = CornersApart(alignment.placement, mirrored.placement, camera, aspectRatio);
    if (apart < kEitherWouldDo * WholeSide(alignment.placement, camera, aspectRatio)) return alignment;
    return {};
}

}  // namespace

bool InACorner(const Alignment& alignment, const TargetModel& target) {
    constexpr double kSmall = 0.5;
    if (alignment.observations.empty()) return false;
    cv::Vec2d least = alignment.observations.front().place, most = least;
    for (const Observation& observation : alignment.observations) {
        least = {std::min(least[0], observation.place[0]), std::min(least[1], observation.place[1])};
        most = {std::max(most[0], observation.place[0]), std::max(most[1], observation.place[1])};
    }
    return most[0] - least[0] < kSmall && (most[1] - least[1]) * target.AspectRatio() < kSmall;
}

std::optional<Alignment> FromACorner(Alignment alignment, const TargetModel& target,
                                     const cv::Matx33d& camera,
                                     const std::function<Alignment(const Placement&)>& align,
                                     std::span<const Placement> lately) {
    std::optional<Alignment> unmirrored = Unmirrored(std::move(alignment), target, camera, align, lately);
    if (unmirrored && InACorner(*unmirrored, target) &&
        CornerDoubt(unmirrored->placement, unmirrored->observations, camera, target.AspectRatio()) >
            kLeastKnownCorners)
        return {};
    return unmirrored;
}

}  // namespace arshow::targets
