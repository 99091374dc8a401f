#pragma once

#include "vision/features/Conversions.h"

// A "place" is a point on a target: from its centre, x to its right, y to its bottom, in units of its width.
namespace arshow::targets {

/// A small change of a placement: a turn about the target's own axes, of which the first two tilt it; a move
/// in the camera's space; and a change of its distortion.
using Change = cv::Vec<double, 8>;
/// How well a placement is known: the inverse of the covariance of a Change.
using Certainty = cv::Matx<double, 8, 8>;

/// Where a target stands before the camera.
struct Placement {
    /// The placement that shows `place` at `pixel`, with the given pixels per unit of place around it. The
    /// other one that does so is its Mirrored().
    static Placement Showing(cv::Vec2d place, cv::Vec2d pixel, const cv::Matx22d& slope,
                             const cv::Matx33d& camera);

    /// Maps places to points in the camera's space.
    cv::Matx33d ToCamera() const;
    /// Tilted as far to the other side of the line of sight to `place`, which from afar looks the same.
    Placement Mirrored(cv::Vec2d place) const;
    /// As the camera sees it after turning so that what lay in one direction lies in another close by.
    Placement Panned(cv::Vec3d from, cv::Vec3d to) const;
    bool FacesCamera() const;
    /// The target slid along itself, so that each place shows where the place `step` farther on did.
    Placement Slid(cv::Vec2d step) const;

    Placement operator+(const Change& change) const;
    Change operator-(const Placement& from) const;

    CvPose pose;
    /// Shear and stretch of the target's y axis. With these it can still be followed exactly when the
    /// camera's field of view is known only roughly, or the print is out of shape.
    cv::Vec2d distortion;
};

inline cv::Vec3d Homogeneous(cv::Vec2d point) { return {point[0], point[1], 1}; }

/// Where a homography takes a point, and the depth by which it divides. Written out, since this runs for
/// every observation in every step of a fit, where the general product of matrices would spend most of its
/// time on its loops.
struct Mapping {
    cv::Vec2d point;
    double depth = 0;
};
inline Mapping Map(const cv::Matx33d& homography, cv::Vec2d point) {
    const auto row = [&](int i) {
        return homography(i, 0) * point[0] + homography(i, 1) * point[1] + homography(i, 2);
    };
    const double depth = row(2);
    return {{row(0) / depth, row(1) / depth}, depth};
}

inline cv::Vec2d Apply(const cv::Matx33d& homography, cv::Vec2d point) {
    return Map(homography, point).point;
}

/// The derivative of Apply() by the point.
cv::Matx22d Slope(const cv::Matx33d& homography, cv::Vec2d point);

}  // namespace arshow::targets
