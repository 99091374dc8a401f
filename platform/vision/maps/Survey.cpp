/*
 * Grows a map picture by picture from three lists that refer to each other by index. Each call of
 * Add() finds the camera's pose, records which known points it sees, makes new points of the marks
 * left over, adjusts the latest key frames and then throws out what still disagrees. Settle()
 * adjusts the whole walk in the same way, and SurePoints() picks out the points that are well
 * enough measured. Points and their observations run in parallel, and both Add() and Settle() may
 * renumber them, so a point's index must not be kept across those calls.
 */
#include "vision/maps/Survey.h"

#include <algorithm>

#include "vision/maps/Adjustment.h"
#include "vision/maps/PoseFit.h"
#include "vision/maps/Triangulation.h"

namespace arshow::mapping {
namespace {

constexpr int kRecentFrames = 6;
constexpr int kFramesAtOnce = 300;  // The cost of an adjustment grows with the cube of this.
constexpr int kMinMatches = 15;

/// Forgets the observations that an adjustment could not satisfy, and the points left with fewer than two.
void DropFalseMatches(Survey& survey) {
    // Sound points move down over dropped ones in the same lists. As `kept` never passes `point`,
    // nothing is overwritten before it has been read.
    std::size_t kept = 0;
    for (std::size_t point = 0; point < survey.points.size(); ++point) {
        std::vector<Observation> sound;
        for (const Observation seen : survey.observations[point]) {
            KeyFrame& frame = survey.frames[seen.frame];
            // Every mark is freed first and only the sound ones are taken again below, so the
            // marks of a dropped point can be matched or triangulated anew.
            frame.taken[seen.mark] = false;
            if (Agrees(survey.points[point].position, frame.pose, survey.MarkOf(seen))) sound.push_back(seen);
        }
        if (sound.size() < 2) continue;
        for (const Observation seen : sound) survey.frames[seen.frame].taken[seen.mark] = true;
        survey.points[kept] = survey.points[point];
        survey.observations[kept++] = std::move(sound);
    }
    survey.points.resize(kept);
    survey.observations.resize(kept);
}

/// How far off a point may be along its line of sight, as a share of its distance.
float DepthDoubt(const Survey& survey, int point) {
    const auto sight = [&](Observation seen) {
        return glm::normalize(survey.points[point].position - survey.frames[seen.frame].pose.position);
    };
    const auto weight = [&](Observation seen) { return std::pow(survey.MarkOf(seen).noise, -2.0f); };
    Vector3 mean;
    for (const Observation seen : survey.observations[point]) mean += sight(seen) * weight(seen);
    mean = glm::normalize(mean);
    // Sums the squared spread of the sights about their mean, weighted by 1 / noise². Two sights
    // 0.06 radians apart with a noise of 0.001 each give 2 · 1,000,000 · 0.03² = 1800, a doubt of
    // about 0.024. Sights that all run the same way give no certainty and an infinite doubt, which
    // SurePoints() turns down.
    float certainty = 0;
    for (const Observation seen : survey.observations[point]) {
        certainty += weight(seen) * glm::dot(sight(seen) - mean, sight(seen) - mean);
    }
    return 1 / std::sqrt(certainty);
}

}  // namespace

void Survey::Add(const CameraPicture& picture, const Pose& motion) {
    const auto view = std::make_shared<const View>(picture);
    PoseFit fit{motion};
    if (!frames.empty()) {
        // Only the motion felt since the last key frame goes into the guess, so drift from earlier
        // in the walk is not added again.
        const Guess guess = Guess::After(frames.back().pose, frames.back().motion.Inverse() * motion);
        fit = FitPoseNear(*view, points, guess);
        // Too few matches are all discarded and the guessed pose stands. The frame is still added,
        // and its marks stay free for triangulation.
        if (fit.matches.size() < kMinMatches) fit = {guess.pose};
    }
    const int frame = int(frames.size());
    // Has to come before Observe(), which writes to this frame's `taken`, and before
    // TriangulateLatest(), which works on the last frame and skips the marks taken here.
    frames.push_back({view, motion, fit.pose, std::vector<bool>(view->Marks().size())});
    for (const auto [point, mark] : fit.matches) Observe(point, {frame, mark});

    TriangulateLatest(*this);
    // With ten frames the range runs from 4 up to 10. It starts at 1 at the lowest, which leaves
    // out frame 0, the one that ties the map to the world.
    Adjust(*this, std::max(1, frame + 1 - kRecentFrames), frame + 1, 3);
    DropFalseMatches(*this);
}

void Survey::Settle() {
    const int count = int(frames.size());
    // Each stretch overlaps the one before by half. 500 frames are adjusted as 1 to 301, 151 to
    // 451 and 301 to 500, each end excluded.
    for (int first = 1; first < count; first += kFramesAtOnce / 2) {
        Adjust(*this, first, std::min(count, first + kFramesAtOnce), 4);
        // A further stretch would hold only frames that this one has already covered.
        if (first + kFramesAtOnce >= count) break;
    }
    DropFalseMatches(*this);
}

std::vector<MapPoint> Survey::SurePoints() const {
    constexpr int kMinObservations = 3;
    // Any stricter drops the coarse corners, which are the ones that a camera further away still sees.
    constexpr float kMaxDoubt = 0.035f;
    std::vector<MapPoint> sure;
    for (int point = 0; point < std::ssize(points); ++point) {
        if (observations[point].size() >= kMinObservations && DepthDoubt(*this, point) <= kMaxDoubt) {
            sure.push_back(points[point]);
        }
    }
    return sure;
}

void Survey::Observe(int point, Observation observation) {
    frames[observation.frame].taken[observation.mark] = true;
    std::vector<Observation>& all = observations[point];
    all.push_back(observation);

    // The point goes by its most typical look.
    const auto unlikeness = [&](Observation one) {
        int sum = 0;
        for (const Observation other : all) sum += Distance(MarkOf(one).descriptor, MarkOf(other).descriptor);
        return sum;
    };
    points[point].descriptor = MarkOf(std::ranges::min(all, {}, unlikeness)).descriptor;
}

const Mark& Survey::MarkOf(Observation observation) const {
    return frames[observation.frame].view->Marks()[observation.mark];
}

}  // namespace arshow::mapping
