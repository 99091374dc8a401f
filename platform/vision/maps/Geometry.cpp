/*
 * Gives the pose arithmetic that least-squares fitting needs: small changes, the spread of a
 * guess, and how a point's error answers to a moved camera or point. Nudges live in the pose's own
 * space, shift before turn, and the matrices keep that order. Callers sum these terms, solve for a
 * nudge and apply it with Nudged.
 */
#include "vision/maps/Geometry.h"

#include <glm/gtc/quaternion.hpp>

namespace arshow::mapping {
namespace {

cv::Matx33d AsMatrix(Quaternion rotation) {
    // glm lays out columns where OpenCV reads rows, hence the transpose below.
    const glm::dmat3 columns = glm::mat3_cast(rotation);
    return cv::Matx33d(&columns[0][0]).t();
}

cv::Matx33d CrossMatrix(Vector3 v) { return {0, -v.z, v.y, v.z, 0, -v.x, -v.y, v.x, 0}; }

template <int Rows, int Columns, int PartRows>
void Put(cv::Matx<double, Rows, Columns>& whole, int row, int column,
         const cv::Matx<double, PartRows, 3>& part) {
    for (int y = 0; y < PartRows; ++y) {
        for (int x = 0; x < 3; ++x) whole(row + y, column + x) = part(y, x);
    }
}

}  // namespace

Pose Nudged(const Pose& pose, const Nudge& nudge) {
    // Half the turn beside a 1 holds for small angles only: after normalising, 0.2 radians come
    // out as about 0.1993.
    const Quaternion turn(1, Vector3(nudge[3], nudge[4], nudge[5]) / 2.0f);
    return {pose * Vector3(nudge[0], nudge[1], nudge[2]), glm::normalize(pose.rotation * turn)};
}

Nudge NudgeBetween(const Pose& from, const Pose& to) {
    const auto [shift, turn] = from.Inverse() * to;
    // A quaternion and its negative are the same rotation; the sign of w picks the shorter turn.
    const double scale = std::copysign(2, turn.w);
    return {shift.x, shift.y, shift.z, scale * turn.x, scale * turn.y, scale * turn.z};
}

cv::Matx66d NudgeCarriedTo(const Pose& offset) {
    const cv::Matx33d back = AsMatrix(offset.rotation).t();
    cv::Matx66d carried;
    Put(carried, 0, 0, back);
    // A turn also swings whatever lies at the offset. The block left at zero says that a shift
    // turns nothing.
    Put(carried, 0, 3, back * CrossMatrix(-offset.position));
    Put(carried, 3, 3, back);
    return carried;
}

float DegreesBetween(const Pose& a, const Pose& b) {
    const Quaternion turn = glm::conjugate(a.rotation) * b.rotation;
    return glm::degrees(2 * std::atan2(glm::length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Guess Guess::After(const Pose& known, const Pose& step) {
    // A phone's motion jitters, and drifts by a share of the way it has come.
    constexpr float kJitterMetres = 0.004f, kJitterDegrees = 0.15f, kDrift = 0.02f,
                    kDriftDegreesPerMetre = 0.5f;
    const float way = glm::length(step.position);
    // A straight step of 1 m gives 0.024 m and 0.65 degrees. Standing still leaves the jitter, so
    // Stiffness never divides by zero.
    return {known * step, kJitterMetres + kDrift * way,
            kJitterDegrees + kDrift * DegreesBetween({}, step) + kDriftDegreesPerMetre * way};
}

cv::Matx66d Guess::Stiffness() const {
    const double shift = std::pow(metres, -2), turn = std::pow(glm::radians(degrees), -2);
    return cv::Matx66d::diag({shift, shift, shift, turn, turn, turn});
}

std::optional<Reprojection> Reprojection::Of(Vector3 point, const Pose& camera, const Mark& mark) {
    const Vector3 local = camera.Inverse() * point;
    const auto at = AtDepthOne(local);
    if (!at) return {};
    const Vector2 error = (*at - mark.at) / mark.noise;
    const cv::Matx23d byLocal = cv::Matx23d(1, 0, -at->x, 0, 1, -at->y) * (1 / (local.z * mark.noise));

    Reprojection result{.error = {error.x, error.y}, .byPoint = byLocal * AsMatrix(camera.rotation).t()};
    Put(result.byCamera, 0, 0, -byLocal);
    // Turning the camera moves the point the opposite way: minus turn cross local equals local
    // cross turn.
    Put(result.byCamera, 0, 3, byLocal * CrossMatrix(local));
    return result;
}

bool Agrees(Vector3 point, const Pose& camera, const Mark& mark) {
    constexpr float kMaxError = 3;
    const auto at = AtDepthOne(camera.Inverse() * point);
    return at && glm::distance(*at, mark.at) <= kMaxError * mark.noise;
}

}  // namespace arshow::mapping
