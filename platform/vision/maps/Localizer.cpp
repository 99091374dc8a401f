/*
 * Keeps a camera's pose in a known map by joining rare, slow comparisons to the device's steady
 * motion. Track runs once per picture, since its intervals are counts of calls: it collects a
 * finished comparison, starts another when one is due, and lets Follow carry the last fix forward.
 * At most one comparison is under way, and it works on its own copies of the picture, motion and
 * fix.
 */
#include "vision/maps/Localizer.h"

#include <set>

#include "core/WorkerPool.h"
#include "vision/maps/PlaceSearch.h"

namespace arshow {

using namespace mapping;

namespace {

// Counted in camera pictures, of which there are about thirty a second.
constexpr int kSearchInterval = 6;
constexpr int kCorrectionInterval = 10;
// About four seconds, counted from when a fix arrives rather than from when its picture was taken.
constexpr int kPatience = 120;

// A small correction is spread over several pictures, so that the world does not twitch.
constexpr float kEasing = 0.2f;
// Beyond either limit the new pose is shown at once.
constexpr float kMaxEasedMetres = 0.3f;
constexpr float kMaxEasedDegrees = 5;

// Keeps the order of the points, because what the index finds is used as a position in that list.
std::vector<Descriptor> DescriptorsOf(const std::vector<MapPoint>& points) {
    std::vector<Descriptor> descriptors;
    descriptors.reserve(points.size());
    for (const MapPoint& point : points) descriptors.push_back(point.descriptor);
    return descriptors;
}

/// Matches count by how much of the picture they cover. One corner often matches several times over, and so
/// does a skirting board that another room has too.
bool Convinces(const std::optional<PoseFit>& fit, const View& view) {
    constexpr float kPatchSize = 0.08f;  // At depth 1.
    constexpr std::size_t kMinPatches = 28;
    if (!fit) return false;
    std::set<std::pair<float, float>> patches;
    for (const Match match : fit->matches) {
        // Rounding down keeps the two sides of zero apart: 0.01 and 0.07 share patch 0, while
        // -0.01 falls in patch -1.
        const Vector2 patch = glm::floor(view.Marks()[match.mark].at / kPatchSize);
        patches.emplace(patch.x, patch.y);
    }
    return patches.size() >= kMinPatches;
}

}  // namespace

// The index is built from the member, which is declared first and so is already filled.
KnownPlace::KnownPlace(std::vector<MapPoint> all) : points(std::move(all)), index(DescriptorsOf(points)) {}

Localizer::Localizer(std::shared_ptr<const KnownPlace> place) : place(std::move(place)) {}

Localizer::Result Localizer::Track(const CameraPicture& picture, const Pose& motion) {
    Result result;
    ++picturesSinceFix;
    // Waiting for zero seconds only asks, so the camera is not held up. Taking the result empties
    // the future, which lets the next comparison start.
    if (comparison.valid() && comparison.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const std::optional<Fix> fresh = comparison.get();
        result.recognised = fresh.has_value();
        if (fresh) {
            fix = fresh;
            picturesSinceFix = 0;
        }
    }
    // The count goes on below zero while a comparison runs, so an overdue one starts as soon as
    // the last has been collected.
    if (--picturesToComparison <= 0 && !comparison.valid()) {
        picturesToComparison = IsFound() ? kCorrectionInterval : kSearchInterval;
        comparison = WorkerPool::Get().Submit(
            [place = place, picture, motion, last = fix] { return Compare(*place, picture, motion, last); });
    }
    result.found = IsFound();
    if (fix) result.pose = Follow(motion);
    return result;
}

std::optional<Localizer::Fix> Localizer::Compare(const KnownPlace& place, const CameraPicture& picture,
                                                 const Pose& motion, const std::optional<Fix>& last) {
    const View view(picture);
    std::optional<PoseFit> fit;
    if (last)
        fit = FitPoseNear(view, place.points, Guess::After(last->pose, last->motion.Inverse() * motion));
    if (!Convinces(fit, view)) fit = SearchPlace(view, motion.rotation, place.points, place.index);
    if (!Convinces(fit, view)) return {};
    // The motion belongs to the compared picture, so that Follow can add what the device has felt
    // since.
    return Fix{fit.value().pose, motion};
}

bool Localizer::IsFound() const { return fix && picturesSinceFix < kPatience; }

Pose Localizer::Follow(const Pose& motion) {
    const Fix& found = fix.value();
    Pose pose = found.pose * found.motion.Inverse() * motion;
    if (correction) {
        const Pose shown = *correction * motion;
        if (glm::distance(shown.position, pose.position) < kMaxEasedMetres &&
            DegreesBetween(shown, pose) < kMaxEasedDegrees) {
            // Each picture closes a fifth of the gap: 10 cm become 8, then 6.4.
            pose = Nudged(shown, NudgeBetween(shown, pose) * kEasing);
        }
    }
    correction = pose * motion.Inverse();
    return pose;
}

}  // namespace arshow
