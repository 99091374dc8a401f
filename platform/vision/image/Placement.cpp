/*
 * Builds a target's pose from how the picture looks around one of its points, and derives other
 * poses from a given one. ToCamera() is the homography that mirroring, sliding and the facing test
 * rest on; it distorts a place before posing it. Sum and difference share one convention, so that
 * `a + (b - a)` gives `b` again.
 */
#include "vision/image/Placement.h"

namespace arshow::targets {

Placement Placement::Showing(cv::Vec2d place, cv::Vec2d pixel, const cv::Matx22d& slope,
                             const cv::Matx33d& camera) {
    // For a camera turned to look straight at the place, the slope is the rotation's upper left over the
    // distance.
    const cv::Matx33d toRay = camera.inv();
    const cv::Vec3d sight = cv::normalize(toRay * Homogeneous(pixel));
    const cv::Vec3d across = cv::normalize(cv::Vec3d(sight[2], 0, -sight[0]));
    const cv::Vec3d down = sight.cross(across);
    const cv::Matx33d turned(across[0], down[0], sight[0], across[1], down[1], sight[1], across[2], down[2],
                             sight[2]);
    const cv::Matx22d seen = Slope(turned.t() * toRay, pixel) * slope;

    // The direction that is foreshortened most is the one that runs into depth.
    cv::Matx21d scales;
    cv::Matx22d left, directions;
    cv::SVD::compute(seen, scales, left, directions);
    // A tilt leaves lengths along its axis alone, so the larger scale is one over the distance,
    // and the smaller over the larger is the cosine of the tilt. Scales of 0.5 and 0.3 give a
    // distance of 2 and a depth of 0.8. The max() below catches a ratio that rounding lifts above
    // one.
    const double distance = 1 / scales(0);
    const double depth = std::sqrt(std::max(0.0, 1 - std::pow(scales(1) * distance, 2)));
    const cv::Vec3d x(seen(0, 0) * distance, seen(1, 0) * distance, depth * directions(1, 0));
    const cv::Vec3d y(seen(0, 1) * distance, seen(1, 1) * distance, depth * directions(1, 1));
    const cv::Vec3d z = x.cross(y);
    const cv::Matx33d rotation = turned * cv::Matx33d(x[0], y[0], z[0], x[1], y[1], z[1], x[2], y[2], z[2]);
    return {{rotation, sight * distance - rotation * cv::Vec3d(place[0], place[1], 0)}};
}

cv::Matx33d Placement::ToCamera() const {
    cv::Matx33d map = pose.rotation * cv::Matx33d(1, distortion[0], 0, 0, 1 + distortion[1], 0, 0, 0, 0);
    for (int row = 0; row < 3; ++row) map(row, 2) = pose.translation[row];
    return map;
}

Placement Placement::Mirrored(cv::Vec2d place) const {
    const cv::Vec3d pivot = ToCamera() * Homogeneous(place);
    const cv::Vec3d sight = cv::normalize(pivot);
    // A reflection alone would leave a left-handed pose. Flipping the target's z axis as well
    // makes it a rotation again, and moves no place, since places have no z.
    const cv::Matx33d mirror = cv::Matx33d::eye() - 2 * sight * sight.t();
    return {
        {mirror * pose.rotation * cv::Matx33d::diag({1, 1, -1}), pivot + mirror * (pose.translation - pivot)},
        distortion};
}

Placement Placement::Panned(cv::Vec3d from, cv::Vec3d to) const {
    // The cross product is as long as the sine of the angle, which passes for the angle only
    // between close directions: 0.0998 for 0.1 radians.
    const cv::Matx33d turn = RotationBy(cv::normalize(from).cross(cv::normalize(to)));
    return {{turn * pose.rotation, turn * pose.translation}, distortion};
}

Placement Placement::Slid(cv::Vec2d step) const {
    Placement slid = *this;
    // The zero leaves the translation out, so that just the step, distorted like a place, is
    // added.
    slid.pose.translation += ToCamera() * cv::Vec3d(step[0], step[1], 0);
    return slid;
}

bool Placement::FacesCamera() const { return cv::determinant(ToCamera()) > 0; }

Placement Placement::operator+(const Change& change) const {
    return {{pose.rotation * RotationBy(cv::Vec3d(change.val)), pose.translation + cv::Vec3d(change.val + 3)},
            distortion + cv::Vec2d(change.val + 6)};
}

Change Placement::operator-(const Placement& from) const {
    const cv::Vec3d turn = TurnOf(from.pose.rotation.t() * pose.rotation);
    const cv::Vec3d move = pose.translation - from.pose.translation;
    const cv::Vec2d distort = distortion - from.distortion;
    return {turn[0], turn[1], turn[2], move[0], move[1], move[2], distort[0], distort[1]};
}

cv::Matx22d Slope(const cv::Matx33d& h, cv::Vec2d point) {
    const auto [at, depth] = Map(h, point);
    // The quotient rule, with `at` as the quotient already worked out.
    return cv::Matx22d(h(0, 0) - at[0] * h(2, 0), h(0, 1) - at[0] * h(2, 1), h(1, 0) - at[1] * h(2, 0),
                       h(1, 1) - at[1] * h(2, 1)) *
           (1 / depth);
}

}  // namespace arshow::targets
