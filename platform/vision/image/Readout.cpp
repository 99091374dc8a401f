#include "vision/image/Readout.h"

#include <algorithm>

namespace arshow::targets {
namespace {

constexpr double kRemembered = 0.97;  // By which, in each frame, what earlier frames said counts less.
constexpr double kNoSweep = 0.05;     // Pixels by which the readout shifts no observation.
constexpr double kTelling = 3;  // Pixels that a whole frame of readout must shift some by to tell its share.
constexpr double kHalfAFrame = 0.5;  // By which the motion between two pictures lags the later one.
// How far, in a frame, even a steady motion may differ from the last: radians, and a share of the distance.
constexpr double kSteadyTurn = 0.002, kSteadyMove = 0.002;
// How far a target may turn in a frame where nothing else tells: radians, and as much of the distance.
constexpr double kLikelyTurn = 0.15;

/// The times at which the rows of the observations were read, in frames from the picture's moment, for a
/// readout that takes a whole frame.
std::vector<double> RowTimes(const Alignment& alignment, const Frame& frame) {
    const double rows = frame.pyramid[0].rows;
    std::vector<double> times;
    times.reserve(alignment.observations.size());
    for (const Observation& observation : alignment.observations)
        times.push_back(observation.pixel[1] / rows - 0.5);
    return times;
}

/// How surely a change of the motion is known to be small, when each of its parts is as small as the same
/// part of `unsteady`, the latest change. A hand that shakes turns the camera far more than it moves it,
/// though each turn moves the target across the view, so the parts are the camera's turn and its move
/// besides, rather than the target's.
Certainty HeldAsTurning(const Placement& placement, const Change& unsteady, double depth) {
    // From a change of the target's placement to the turn of the camera, as the target turns about the
    // camera, and the move that the turn does not account for.
    const cv::Matx33d& rotation = placement.pose.rotation;
    const cv::Vec3d& at = placement.pose.translation;
    const cv::Matx33d across(0, -at[2], at[1], at[2], 0, -at[0], -at[1], at[0], 0);
    const cv::Matx33d turnMoves = across * rotation;
    cv::Matx<double, 6, 8> toCamera;
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            toCamera(i, j) = rotation(i, j);
            toCamera(3 + i, j) = turnMoves(i, j);
        }
        toCamera(3 + i, 3 + i) = 1;
    }
    const cv::Vec<double, 6> parts = toCamera * cv::Vec<double, 8>(unsteady.val);
    cv::Matx66d held;
    for (int i = 0; i < 6; ++i) {
        const double floor = i < 3 ? kSteadyTurn : kSteadyMove * depth;
        held(i, i) = 1 / std::pow(std::abs(parts[i]) + floor, 2);
    }
    return toCamera.t() * held * toCamera;
}

}  // namespace

Fit Readout::Undo(const Alignment& alignment, const std::optional<Placement>& before,
                  const std::optional<Change>& motion, const Frame& frame) {
    Fit still = FitRigidly(alignment.placement, alignment.observations, frame.camera);
    std::vector<cv::Vec2d> shifts(alignment.observations.size());
    std::vector<double> times = RowTimes(alignment, frame);
    if (!before) {
        // A target found anew, or again, has no motion known yet; but with the share known, the shear of its
        // picture alone tells how it moved while the rows were read.
        if (!(share.value > 0)) return still;
        for (double& time : times) time *= share.value;
        const double turn = 1 / (kLikelyTurn * kLikelyTurn);
        const double move = turn / still.placement.pose.translation.dot(still.placement.pose.translation);
        return FitRigidly(alignment.placement, alignment.observations, frame.camera,
                          {.shifts = shifts,
                           .share = share.value,
                           .times = times,
                           .motionCertainty = Certainty::diag({turn, turn, turn, move, move, move, 0, 0})})
            .fit;
    }

    // The motion between the two pictures is that of a moment before this one's; what it has changed by
    // since the frame before says how much faster it is now.
    Change since, now;
    const auto sweep = [&](const Placement& placement) {
        since = placement - *before;
        now = motion ? since + (since - *motion) * kHalfAFrame : since;
        const cv::Matx33d atMiddle = frame.camera * placement.ToCamera();
        double longest = 0;
        for (std::size_t i = 0; i < shifts.size(); ++i) {
            const Observation& observation = alignment.observations[i];
            const double time = times[i];
            const cv::Matx33d atRow = frame.camera * (placement + now * time).ToCamera();
            shifts[i] = Apply(atRow, observation.place) - Apply(atMiddle, observation.place);
            longest = std::max(longest, cv::norm(shifts[i]));
        }
        return longest;
    };
    const double longest = sweep(still.placement);
    Placement likeliest = still.placement;

    // This picture's own share is judged along with its placement; but the placement shown takes the share
    // that all pictures so far agree on, which a single one knows only roughly.
    if (longest > kTelling) {
        SweptFit own;
        for (int round = 0; round < 2; ++round) {  // The second knows the motion better.
            if (round > 0) sweep(own.fit.placement);
            own = FitRigidly(alignment.placement, alignment.observations, frame.camera,
                             {shifts, round > 0 ? own.share : share.value, true});
        }
        share.Learn(std::clamp(own.share, 0.0, 1.0), own.shareCertainty, kRemembered);
        likeliest = own.fit.placement;
    }
    if (share.value * longest < kNoSweep) return still;

    // With the share known, the shear of the picture itself tells how the target moved while it was read,
    // which a shaking hand changes from one frame to the next. The less steady the motion has been, the more
    // the shear counts.
    const Change unsteady = motion ? since - *motion : since;
    const double depth = cv::norm(likeliest.pose.translation);
    const Certainty held = HeldAsTurning(likeliest, unsteady, depth);
    for (double& time : times) time *= share.value;
    return FitRigidly(alignment.placement, alignment.observations, frame.camera,
                      {.shifts = shifts, .share = share.value, .times = times, .motionCertainty = held})
        .fit;
}

}  // namespace arshow::targets
