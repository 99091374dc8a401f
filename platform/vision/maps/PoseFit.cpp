/*
 * Fits one camera pose to matches by repeated weighted least squares, with the guess as a further
 * term that holds the pose back.
 */
#include "vision/maps/PoseFit.h"

namespace arshow::mapping {

PoseFit FitPose(const View& view, std::span<const MapPoint> points, std::vector<Match> matches,
                const Guess& guess) {
    Pose pose = guess.pose;
    // Lenient at first, while true matches are still far off: pixels at which a match counts half.
    constexpr double kTolerances[] = {16, 8, 4, 2, 2, 2};
    for (const double tolerance : kTolerances) {
        // The guess alone makes the equations solvable, so without matches the pose stays where it
        // was guessed.
        cv::Matx66d stiffness = guess.Stiffness();
        Nudge pull = stiffness * NudgeBetween(pose, guess.pose);
        for (const auto [point, mark] : matches) {
            const auto seen = Reprojection::Of(points[point].position, pose, view.Marks()[mark]);
            if (!seen) continue;
            // An error of 16 counts half at tolerance 16, but 1/65 at tolerance 2.
            const auto weighted = seen->byCamera.t() * seen->Weight(tolerance);
            stiffness += weighted * seen->byCamera;
            pull -= weighted * seen->error;
        }
        pose = Nudged(pose, stiffness.solve(pull, cv::DECOMP_CHOLESKY));
    }
    // Matches are dropped only now, since an early pose could reject true ones.
    std::erase_if(matches, [&](Match match) {
        return !Agrees(points[match.point].position, pose, view.Marks()[match.mark]);
    });
    return {pose, std::move(matches)};
}

PoseFit FitPoseNear(const View& view, std::span<const MapPoint> points, const Guess& guess) {
    constexpr float kWide = 0.06f, kNarrow = 0.015f;
    const Pose rough = FitPose(view, points, view.MatchNear(points, guess.pose, kWide), guess).pose;
    // The rough pose only chooses the matches; the fit starts again from the guess.
    return FitPose(view, points, view.MatchNear(points, rough, kNarrow), guess);
}

}  // namespace arshow::mapping
