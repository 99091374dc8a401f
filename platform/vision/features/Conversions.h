#pragma once

#include <opencv2/core.hpp>

#include "core/Picture.h"

// Between our types and OpenCV's. Its camera space is ours with y pointing down, and the same goes for the
// spaces that it places before a camera. It puts whole coordinates at pixels' centres, where we put them at
// pixels' corners.
namespace arshow {

/// Makes OpenCV work on its caller's thread only: threads are the worker pool's business. GreyOf() calls it.
void KeepOpenCvOnCallingThread();

/// A copy of the picture's brightness. Alpha is ignored.
cv::Mat1b GreyOf(const Picture& picture);

/// The picture at another size, without aliasing.
cv::Mat1b Resized(const cv::Mat1b& picture, cv::Size size);
/// The size of the same shape that has about so many pixels.
cv::Size WithArea(cv::Size size, double pixels);

/// Projects onto our pixel positions, as features have them.
cv::Matx33d CameraMatrix(const Intrinsics& intrinsics);

inline Vector3 FromCv(cv::Point3f point) { return {point.x, -point.y, point.z}; }

/// A pose in OpenCV's terms: it maps a point p to rotation * p + translation.
struct CvPose {
    cv::Matx33d rotation = cv::Matx33d::eye();
    cv::Vec3d translation;
};

Pose FromCv(const CvPose& pose);

/// The rotation about a vector by its length in radians, and the way back.
cv::Matx33d RotationBy(const cv::Vec3d& turn);
cv::Vec3d TurnOf(const cv::Matx33d& rotation);

}  // namespace arshow
