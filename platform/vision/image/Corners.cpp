/*
 * Judges and fits placements by where they put the four corners of a whole target in the picture.
 * Corner positions come from one projection helper, which yields nothing if a corner is not in
 * front of the camera, and each caller turns that into its own fallback. The uncertainty estimate
 * and the fit both linearise the projection over six rigid unknowns and sum the observations into
 * a 6x6 normal matrix; the fit adds the predicted corners as further measurements.
 */
#include "vision/image/Corners.h"

#include <array>
#include <opencv2/imgproc.hpp>

#include "vision/image/TargetModel.h"

namespace arshow::targets {
namespace {

// Fixed count of Gauss-Newton steps, with no test for convergence.
constexpr int kSteps = 4;

using RigidSlope = cv::Matx<double, 2, 6>;
using RigidChange = cv::Vec<double, 6>;

/// How the pixel moves with a small rigid change of the placement.
RigidSlope RigidPart(const Slopes& all) {
    RigidSlope slope;
    // Takes only the first six entries, the turn and then the move; the distortion entries are
    // left out.
    for (int i = 0; i < RigidSlope::cols; ++i) {
        slope(0, i) = all.across[i];
        slope(1, i) = all.down[i];
    }
    return slope;
}

/// Where a placement shows the corners of a whole target, in view or not; none while one is behind the
/// camera.
std::optional<std::array<cv::Vec2d, 4>> CornersOf(const Placement& placement, const cv::Matx33d& camera,
                                                  double aspectRatio) {
    const cv::Matx33d toPixels = camera * placement.ToCamera();
    std::array<cv::Vec2d, 4> corners = CornerPlaces(aspectRatio);
    for (cv::Vec2d& corner : corners) {
        const Mapping mapped = Map(toPixels, corner);
        // Written as a negation so that a NaN depth is refused too.
        if (!(mapped.depth > 0)) return {};
        corner = mapped.point;
    }
    return corners;
}

}  // namespace

double CornersApart(const Placement& one, const Placement& other, const cv::Matx33d& camera,
                    double aspectRatio) {
    const auto a = CornersOf(one, camera, aspectRatio), b = CornersOf(other, camera, aspectRatio);
    // Infinity exceeds any finite limit, so a placement without usable corners never passes as
    // close.
    if (!a || !b) return INFINITY;
    double apart = 0;
    for (std::size_t i = 0; i < a->size(); ++i) apart = std::max(apart, cv::norm((*a)[i] - (*b)[i]));
    return apart;
}

double WholeSide(const Placement& placement, const cv::Matx33d& camera, double aspectRatio) {
    const auto corners = CornersOf(placement, camera, aspectRatio);
    if (!corners) return 0;
    std::vector<cv::Point2f> outline;
    for (const cv::Vec2d& corner : *corners) outline.emplace_back(corner);
    // Corners that enclose 100 by 400 pixels give 200.
    return std::sqrt(cv::contourArea(outline));
}

double CornerDoubt(const Placement& placement, std::span<const Observation> observations,
                   const cv::Matx33d& camera, double aspectRatio) {
    const PlacementSlopes slopes(placement, camera);
    cv::Matx66d certainty;
    for (const Observation& observation : observations) {
        const RigidSlope slope = RigidPart(slopes.At(observation.place));
        // Matx starts at zero, and independent observations simply add their information.
        certainty += slope.t() * observation.certainty * slope;
    }
    cv::Matx66d covariance;
    // The inversion returns 0 when the observations leave some rigid direction open.
    if (!(cv::invert(certainty, covariance, cv::DECOMP_CHOLESKY) > 0)) return INFINITY;
    double doubt = 0;
    for (const cv::Vec2d& corner : CornerPlaces(aspectRatio)) {
        const RigidSlope slope = RigidPart(slopes.At(corner));
        // The trace adds the variances across and down: 9 and 16 give a doubt of 5 pixels.
        doubt = std::max(doubt, std::sqrt(cv::trace(slope * covariance * slope.t())));
    }
    return doubt;
}

Placement FitHoldingCorners(const Placement& predicted, std::span<const Observation> observations,
                            const cv::Matx33d& camera, double aspectRatio, double doubt) {
    const auto held = CornersOf(predicted, camera, aspectRatio);
    if (!held) return predicted;
    const std::array<cv::Vec2d, 4> places = CornerPlaces(aspectRatio);
    // Inverse variance, so a doubt of 2 pixels weighs each corner's squared error by 0.25.
    const double cornerCertainty = 1 / (doubt * doubt);
    Placement placement = predicted;
    for (int step = 0; step < kSteps; ++step) {
        // Slopes and errors hold only near the current placement, so both are taken anew in each
        // step.
        const PlacementSlopes slopes(placement, camera);
        cv::Matx66d certainty;
        RigidChange pull;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const Slopes corner = slopes.At(places[i]);
            const RigidSlope slope = RigidPart(corner);
            certainty += slope.t() * slope * cornerCertainty;
            // Measured from the predicted corners, not the last step's, so this pull is zero at
            // first and grows as the observations move the placement away.
            pull += slope.t() * ((*held)[i] - corner.mapped.point) * cornerCertainty;
        }
        for (const Observation& observation : observations) {
            const Slopes seen = slopes.At(observation.place);
            const RigidSlope slope = RigidPart(seen);
            const cv::Vec2d error = observation.pixel - seen.mapped.point;
            // Those far off are heard less, as in any fit.
            const cv::Matx22d weight = observation.certainty * Heard(observation.Misfit(error));
            certainty += slope.t() * weight * slope;
            pull += slope.t() * (weight * error);
        }
        const RigidChange change = certainty.solve(pull, cv::DECOMP_CHOLESKY);
        Change rigid;  // Which leaves the distortion as it was.
        for (int i = 0; i < RigidChange::channels; ++i) rigid[i] = change[i];
        placement = placement + rigid;
    }
    return placement;
}

}  // namespace arshow::targets
