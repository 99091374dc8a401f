#pragma once

#include <opencv2/core.hpp>

#include "vision/maps/View.h"

// The least-squares terms that fitting one pose and adjusting a whole map have in common.
namespace arshow::mapping {

/// Where a point in a camera's space appears; nothing unless it lies in front.
inline std::optional<Vector2> AtDepthOne(Vector3 point) {
    constexpr float kNearest = 0.05f;
    if (!(point.z > kNearest)) return {};
    return Vector2(point) / point.z;
}

/// A small change of a pose, in its own space: a shift in metres, then a turn in radians.
using Nudge = cv::Vec6d;

Pose Nudged(const Pose& pose, const Nudge& nudge);
Nudge NudgeBetween(const Pose& from, const Pose& to);
/// What a nudge of a pose does to another that is fixed to it at `offset`.
cv::Matx66d NudgeCarriedTo(const Pose& offset);

/// The angle between two poses' headings.
float DegreesBetween(const Pose& a, const Pose& b);

/// A pose, and how far off it may well be.
struct Guess {
    /// Where a camera has got to from a known pose, if the device felt it move by `step`.
    static Guess After(const Pose& known, const Pose& step);

    /// How much it costs to nudge the pose.
    cv::Matx66d Stiffness() const;

    Pose pose;
    float metres = 0;
    float degrees = 0;
};

/// How far a point appears from its mark, in units of the mark's noise, and how that changes.
struct Reprojection {
    /// Nothing when the point is not in front of the camera.
    static std::optional<Reprojection> Of(Vector3 point, const Pose& camera, const Mark& mark);

    /// Falls off for errors beyond `tolerance`, so that false matches have little say.
    double Weight(double tolerance = 2) const { return 1 / (1 + error.dot(error) / (tolerance * tolerance)); }

    cv::Vec2d error;
    cv::Matx<double, 2, 6> byCamera;
    cv::Matx23d byPoint;
};

/// Whether a camera sees the point at the mark, as nearly as its noise allows.
bool Agrees(Vector3 point, const Pose& camera, const Mark& mark);

}  // namespace arshow::mapping
