/*
 * Fits placements to observed pixels by reweighted least squares. The fits run through Improve(),
 * which linearises around one placement, gathers the normal equations and solves them once.
 * FitRobustly() lets its latest placement judge the observations, under a narrowing tolerance, and
 * ResolveMirroring() compares two outcomes by Cost(). FitRigidly() keeps the placement it was
 * given as the judge, so that one has to be close already.
 */
#include "vision/image/PlacementFit.h"

#include "vision/image/WideVectors.h"

namespace arshow::targets {
namespace {

constexpr double kTolerance = 2.5;  // Standard deviations at which an observation counts half.
constexpr double kLikelyDistortion = 0.01;
// Not zero, as its square is divided by: the stiffness becomes 1e14, which in effect pins the
// distortion at zero.
constexpr double kNoDistortion = 1e-7;
constexpr double kLikelyTurn = 0.15;  // Radians by which a step may turn a target where nothing holds it.

double Square(double value) { return value * value; }

// `misfit` is squared already and `tolerance` is not: a misfit of 25 at a tolerance of 2.5 weighs
// 1 / (1 + 25 / 6.25) = 0.2.
double Weight(double misfit, double tolerance) { return 1 / (1 + misfit / Square(tolerance)); }

/// One Gauss-Newton step. Observations are weighed by how well they agree with `judge`. With a sweep, they
/// are taken as at the picture's moment, and the sweep's share is mended along with the placement.
ARSHOW_WIDE_VECTORS SweptFit Improve(const Placement& placement, std::span<const Observation> observations,
                                     const cv::Matx33d& camera, const Placement& judge, double tolerance,
                                     double likelyDistortion, const Sweep& sweep = {}) {
    const PlacementSlopes slopes(placement, camera);
    const cv::Matx33d judged = camera * judge.ToCamera();
    const bool judgedAsPlaced = judged == slopes.ToPixels();
    Certainty certainty;
    Change pull;
    // What the share of the sweep has in common with the placement, and by itself; the same for the motion.
    Change shared;
    double alone = 0, pullAlone = 0;
    Certainty withTime, withSquaredTime;
    Change pullWithTime;
    const bool moving = !sweep.times.empty();
    for (std::size_t index = 0; index < observations.size(); ++index) {
        const Observation& observation = observations[index];
        const auto [mapped, across, down] = slopes.At(observation.place);
        // A place behind the camera has no pixel to compare, though the division would still yield
        // one.
        if (mapped.depth <= 0) continue;
        const cv::Vec2d seen = observation.pixel - mapped.point;
        const double misfit = judgedAsPlaced ? observation.Misfit(seen) : observation.Misfit(judged);
        const cv::Matx22d weight = observation.certainty * Weight(misfit, tolerance);
        const bool swept = !sweep.shifts.empty();
        const cv::Vec2d shift = swept ? sweep.shifts[index] : cv::Vec2d();
        const cv::Vec2d error = seen - sweep.share * shift;
        const double time = moving ? sweep.times[index] : 0;
        for (int i = 0; i < Change::channels; ++i) {
            const cv::Vec2d weighted = weight * cv::Vec2d(across[i], down[i]);
            pull[i] += weighted.dot(error);
            if (swept) shared[i] += weighted.dot(shift);
            for (int j = 0; j < Change::channels; ++j) {
                certainty(i, j) += weighted[0] * across[j] + weighted[1] * down[j];
            }
            if (!moving) continue;
            // The error is modelled as the slopes times `own + time * motion`, so the motion's
            // sums are the placement's with one or two more factors of time.
            pullWithTime[i] += time * weighted.dot(error);
            for (int j = 0; j < Change::channels; ++j) {
                const double both = weighted[0] * across[j] + weighted[1] * down[j];
                withTime(i, j) += time * both;
                withSquaredTime(i, j) += time * time * both;
            }
        }
        if (!swept) continue;
        alone += shift.dot(weight * shift);
        pullAlone += shift.dot(weight * error);
    }

    // What the observations leave open stays as it is, and the distortion small.
    const double turn = 1 / Square(kLikelyTurn),
                 move = turn / placement.pose.translation.dot(placement.pose.translation);
    const double stiffness = 1 / Square(likelyDistortion);
    // This also keeps the matrix positive definite, as Cholesky needs, even without observations.
    // A move is held to 0.15 of the distance, so to 0.3 at a distance of 2.
    certainty += Certainty::diag({turn, turn, turn, move, move, move, stiffness, stiffness});
    // Turn and move are held to where they are and add no pull; the distortion is held to zero, so
    // its present value pulls it back.
    pull[6] -= stiffness * placement.distortion[0];
    pull[7] -= stiffness * placement.distortion[1];
    if (moving) {
        // The motion is held by what was known of it before, and by a distortion that stays as it is.
        constexpr int kBoth = 2 * Change::channels;
        cv::Matx<double, kBoth, kBoth> system;
        cv::Vec<double, kBoth> pulls;
        const Certainty motionCertainty = withSquaredTime + sweep.motionCertainty +
                                          Certainty::diag({0, 0, 0, 0, 0, 0, stiffness, stiffness});
        for (int i = 0; i < Change::channels; ++i) {
            pulls[i] = pull[i];
            pulls[Change::channels + i] = pullWithTime[i];
            for (int j = 0; j < Change::channels; ++j) {
                system(i, j) = certainty(i, j);
                system(i, Change::channels + j) = system(Change::channels + j, i) = withTime(i, j);
                system(Change::channels + i, Change::channels + j) = motionCertainty(i, j);
            }
        }
        const cv::Vec<double, kBoth> step = system.solve(pulls, cv::DECOMP_CHOLESKY);
        const Change own(step.val), motion(step.val + Change::channels);
        return {{placement + own, certainty}, sweep.share, 0, motion};
    }
    // Without shifts, or with shifts that are all zero, nothing tells the share, and it stays as
    // it was.
    if (!sweep.mend || !(alone > 0)) {
        return {{placement + certainty.solve(pull, cv::DECOMP_CHOLESKY), certainty}, sweep.share};
    }

    // The share is solved for first: what of the sweep the placement cannot explain as well.
    const Certainty inverse = certainty.inv(cv::DECOMP_CHOLESKY);
    // Eliminates the placement from the joint equations. If `alone` is 10 and a change of
    // placement accounts for 6 of it, 4 remain to judge the share by. If nothing remains, the two
    // cannot be told apart and the share is left alone.
    const double shareCertainty = alone - shared.dot(inverse * shared);
    if (!(shareCertainty > 0)) return {{placement + inverse * pull, certainty}, sweep.share};
    const double mend = (pullAlone - shared.dot(inverse * pull)) / shareCertainty;
    return {{placement + inverse * (pull - shared * mend), certainty}, sweep.share + mend, shareCertainty};
}

/// What FitRobustly() minimises.
double Cost(const Placement& placement, std::span<const Observation> observations,
            const cv::Matx33d& camera) {
    const cv::Matx33d toPixels = camera * placement.ToCamera();
    double cost = placement.distortion.dot(placement.distortion) / Square(kLikelyDistortion);
    for (const Observation& observation : observations) {
        // The slope of this term by the misfit is the Weight() that Improve() applies, so both
        // pursue the same goal. Far outliers add little: a misfit of 6.25 costs 4.3, and one of
        // 625 just 28.8.
        cost -= Square(kTolerance) * std::log(Weight(observation.Misfit(toPixels), kTolerance));
    }
    return cost;
}

}  // namespace

double Heard(double misfit) { return Weight(misfit, kTolerance); }

cv::Vec2d MiddleOf(std::span<const Observation> observations) {
    // Stays at zero, the target's centre, when there are no observations.
    cv::Vec2d middle;
    for (const Observation& observation : observations)
        middle += observation.place / double(observations.size());
    return middle;
}

Placement FitRobustly(const Placement& start, std::span<const Observation> observations,
                      const cv::Matx33d& camera, double doubt) {
    Placement placement = start;
    const auto improve = [&](double tolerance) {
        placement =
            Improve(placement, observations, camera, placement, tolerance, kLikelyDistortion).fit.placement;
    };
    // A doubt of 10 gives steps at 10 and 5 and, after the loop, at 2.5; a doubt of 2.5 or less
    // gives just the last.
    for (; doubt > kTolerance; doubt /= 2) improve(doubt);
    improve(kTolerance);
    return placement;
}

Placement ResolveMirroring(const Placement& placement, std::span<const Observation> observations,
                           const cv::Matx33d& camera) {
    constexpr double kClearlyBetter = 10;
    // Mirroring is exact only from afar, so the mirrored placement is fitted before the costs are
    // compared.
    const Placement mirrored =
        FitRobustly(placement.Mirrored(MiddleOf(observations)), observations, camera, 4 * kTolerance);
    const double gain = Cost(placement, observations, camera) - Cost(mirrored, observations, camera);
    return gain > kClearlyBetter ? mirrored : placement;
}

Fit FitRigidly(const Placement& placement, std::span<const Observation> observations,
               const cv::Matx33d& camera) {
    return FitRigidly(placement, observations, camera, {}).fit;
}

SweptFit FitRigidly(const Placement& placement, std::span<const Observation> observations,
                    const cv::Matx33d& camera, Sweep sweep) {
    constexpr int kSteps = 2;
    SweptFit fit{{placement}, sweep.share};
    for (int step = 0; step < kSteps; ++step) {
        // The judge stays the given placement, distortion included, so the misfits that set the
        // weights do not change as the distortion is squeezed out. The share carries over from
        // step to step. The motion does not: each step solves for it afresh against the same
        // shifts, so the last step's is the whole mend.
        fit = Improve(fit.fit.placement, observations, camera, placement, kTolerance, kNoDistortion, sweep);
        sweep.share = fit.share;
    }
    return fit;
}

}  // namespace arshow::targets
