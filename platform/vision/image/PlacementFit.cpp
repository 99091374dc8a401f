#include "vision/image/PlacementFit.h"

namespace arshow::targets {
namespace {

constexpr double kTolerance = 2.5;  // Standard deviations at which an observation counts half.
constexpr double kLikelyDistortion = 0.01;
constexpr double kNoDistortion = 1e-7;

double Square(double value) { return value * value; }

double Weight(double misfit, double tolerance) { return 1 / (1 + misfit / Square(tolerance)); }

/// One Gauss-Newton step. Observations are weighed by how well they agree with `judge`.
Fit Improve(const Placement& placement, std::span<const Observation> observations, const cv::Matx33d& camera,
            const Placement& judge, double tolerance, double likelyDistortion) {
    const cv::Matx33d toPixels = camera * placement.ToCamera();
    const cv::Matx33d judged = camera * judge.ToCamera();
    const cv::Matx33d axes = camera * placement.pose.rotation;
    Certainty certainty;
    Change pull;
    for (const Observation& observation : observations) {
        const cv::Vec3d point = toPixels * Homogeneous(observation.place);
        if (point[2] <= 0) continue;
        const double nearness = 1 / point[2];
        const cv::Vec2d pixel(point[0] * nearness, point[1] * nearness);
        const cv::Matx23d projection(nearness, 0, -pixel[0] * nearness, 0, nearness, -pixel[1] * nearness);
        const cv::Matx23d own = projection * axes, moved = projection * camera;
        const double v = observation.place[1];
        const double x = observation.place[0] + placement.distortion[0] * v,
                     y = (1 + placement.distortion[1]) * v;
        const auto slope = [&](int i) {
            return Change(own(i, 2) * y, -own(i, 2) * x, own(i, 1) * x - own(i, 0) * y, moved(i, 0),
                          moved(i, 1), moved(i, 2), own(i, 0) * v, own(i, 1) * v);
        };
        const Change across = slope(0), down = slope(1);
        const cv::Matx22d weight = observation.certainty * Weight(observation.Misfit(judged), tolerance);
        const cv::Vec2d error = observation.pixel - pixel;
        for (int i = 0; i < Change::channels; ++i) {
            const cv::Vec2d weighted = weight * cv::Vec2d(across[i], down[i]);
            pull[i] += weighted.dot(error);
            for (int j = 0; j < Change::channels; ++j) {
                certainty(i, j) += weighted[0] * across[j] + weighted[1] * down[j];
            }
        }
    }

    // What the observations leave open stays as it is, and the distortion small.
    const double turn = 1 / Square(0.15),
                 move = turn / placement.pose.translation.dot(placement.pose.translation);
    const double stiffness = 1 / Square(likelyDistortion);
    certainty += Certainty::diag({turn, turn, turn, move, move, move, stiffness, stiffness});
    pull[6] -= stiffness * placement.distortion[0];
    pull[7] -= stiffness * placement.distortion[1];
    return {placement + certainty.solve(pull, cv::DECOMP_CHOLESKY), certainty};
}

/// What FitRobustly() minimises.
double Cost(const Placement& placement, std::span<const Observation> observations,
            const cv::Matx33d& camera) {
    const cv::Matx33d toPixels = camera * placement.ToCamera();
    double cost = placement.distortion.dot(placement.distortion) / Square(kLikelyDistortion);
    for (const Observation& observation : observations) {
        cost -= Square(kTolerance) * std::log(Weight(observation.Misfit(toPixels), kTolerance));
    }
    return cost;
}

}  // namespace

double Observation::Misfit(const cv::Matx33d& toPixels) const {
    const cv::Vec2d error = pixel - Apply(toPixels, place);
    return error.dot(certainty * error);
}

Placement FitRobustly(const Placement& start, std::span<const Observation> observations,
                      const cv::Matx33d& camera, double doubt) {
    Placement placement = start;
    const auto improve = [&](double tolerance) {
        placement =
            Improve(placement, observations, camera, placement, tolerance, kLikelyDistortion).placement;
    };
    for (; doubt > kTolerance; doubt /= 2) improve(doubt);
    improve(kTolerance);
    return placement;
}

Placement ResolveMirroring(const Placement& placement, std::span<const Observation> observations,
                           const cv::Matx33d& camera) {
    constexpr double kClearlyBetter = 10;
    cv::Vec2d middle;
    for (const Observation& observation : observations)
        middle += observation.place / double(observations.size());
    const Placement mirrored = FitRobustly(placement.Mirrored(middle), observations, camera, 4 * kTolerance);
    const double gain = Cost(placement, observations, camera) - Cost(mirrored, observations, camera);
    return gain > kClearlyBetter ? mirrored : placement;
}

Fit FitRigidly(const Placement& placement, std::span<const Observation> observations,
               const cv::Matx33d& camera) {
    Fit fit{placement};
    for (int step = 0; step < 2; ++step) {
        fit = Improve(fit.placement, observations, camera, placement, kTolerance, kNoDistortion);
    }
    return fit;
}

}  // namespace arshow::targets
