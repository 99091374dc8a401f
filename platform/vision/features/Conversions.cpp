#include "vision/features/Conversions.h"

#include <mutex>
#include <opencv2/core/quaternion.hpp>
#include <opencv2/imgproc.hpp>

namespace arshow {
namespace {

constexpr double kNoAngle = 1e-12;

}  // namespace

void KeepOpenCvOnCallingThread() {
    static std::once_flag once;
    std::call_once(once, [] { cv::setNumThreads(0); });
}

cv::Mat1b GreyOf(const Picture& picture) {
    KeepOpenCvOnCallingThread();
    if (picture.pixels.empty()) return {};
    const cv::Mat pixels = cv::Mat(picture.pixels).reshape(picture.Channels(), picture.size.y);
    if (picture.format == PixelFormat::Grey) return pixels.clone();
    cv::Mat1b grey;
    cv::cvtColor(pixels, grey, picture.format == PixelFormat::Rgb ? cv::COLOR_RGB2GRAY : cv::COLOR_RGBA2GRAY);
    return grey;
}

cv::Mat1b Resized(const cv::Mat1b& picture, cv::Size size) {
    if (size == picture.size()) return picture;
    // Interpolation is much faster than averaging, and skips no pixel while the step is small.
    const bool smallStep = size.width * 3 >= picture.cols * 2 && size.height * 3 >= picture.rows * 2;
    cv::Mat1b resized;
    cv::resize(picture, resized, size, 0, 0, smallStep ? cv::INTER_LINEAR : cv::INTER_AREA);
    return resized;
}

cv::Size WithArea(cv::Size size, double pixels) {
    const double scale = std::sqrt(pixels / size.width / size.height);
    return {std::max(1, cvRound(size.width * scale)), std::max(1, cvRound(size.height * scale))};
}

cv::Matx33d CameraMatrix(const Intrinsics& intrinsics) {
    return {intrinsics.focal.x, 0, intrinsics.center.x, 0, intrinsics.focal.y, intrinsics.center.y, 0, 0, 1};
}

Pose FromCv(const CvPose& pose) {
    const cv::Quatd q = cv::Quatd::createFromRotMat(pose.rotation);
    return {FromCv(cv::Point3f(cv::Vec3f(pose.translation))),
            glm::normalize(Quaternion(q.w, -q.x, q.y, -q.z))};
}

cv::Matx33d RotationBy(const cv::Vec3d& turn) {
    const double angle = cv::norm(turn);
    if (angle < kNoAngle) return cv::Matx33d::eye();
    const cv::Vec3d axis = turn / angle;
    const cv::Matx33d cross(0, -axis[2], axis[1], axis[2], 0, -axis[0], -axis[1], axis[0], 0);
    return cv::Matx33d::eye() + std::sin(angle) * cross + (1 - std::cos(angle)) * cross * cross;
}

cv::Vec3d TurnOf(const cv::Matx33d& rotation) {
    const cv::Quatd q = cv::Quatd::createFromRotMat(rotation);
    const cv::Vec3d axis(q.x, q.y, q.z);
    const double sine = cv::norm(axis);
    if (sine < kNoAngle) return {};
    return axis * (std::copysign(2 * std::atan2(sine, std::abs(q.w)), q.w) / sine);
}

}  // namespace arshow
