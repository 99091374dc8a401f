#include "vision/image/Steadying.h"

namespace arshow::targets {
namespace {

/// How strongly a difference is resisted, as a multiple of the fit's own certainty. `misfit` is its square in
/// standard deviations, and one of `halfway` is let through by half.
double Resistance(double misfit, double halfway) {
    constexpr double kMost = 10;
    return halfway / (misfit + halfway / kMost);
}

}  // namespace

Placement Steadied(const Fit& fit, const Placement& before) {
    constexpr double kPoseNoise = 12, kTiltNoise = 12;
    const Change back = before - fit.placement;
    Certainty hold = fit.certainty * Resistance(back.dot(fit.certainty * back), kPoseNoise);

    const cv::Vec2d tilt(back.val);
    const cv::Matx22d tiltCertainty = fit.certainty.inv(cv::DECOMP_CHOLESKY).get_minor<2, 2>(0, 0).inv();
    const auto tiltOf = cv::Matx<double, 2, 8>::eye();
    hold += tiltOf.t() * tiltCertainty * tiltOf * Resistance(tilt.dot(tiltCertainty * tilt), kTiltNoise);

    return fit.placement + (fit.certainty + hold).solve(Change(hold * back), cv::DECOMP_CHOLESKY);
}

}  // namespace arshow::targets
