#include "core/Math.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace arshow {
namespace {

constexpr float kShortest = 1e-5f;

float ChannelToLinear(float value) {
    return value <= 0.04045f ? value / 12.92f : std::pow((value + 0.055f) / 1.055f, 2.4f);
}

float ChannelFromLinear(float value) {
    return value <= 0.0031308f ? value * 12.92f : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
}

/// Rounding noise around zero must not read back as 359.99999.
float ToWrappedDegrees(double radians) {
    const double degrees = glm::degrees(radians);
    return std::abs(degrees) < 1e-4 ? 0 : WrapDegrees(static_cast<float>(degrees));
}

}  // namespace

Color Mix(Color from, Color to, float t) {
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

Vector4 ToLinear(Color color) {
    return {ChannelToLinear(color.r), ChannelToLinear(color.g), ChannelToLinear(color.b), color.a};
}

Color FromLinear(Vector4 linear) {
    return {ChannelFromLinear(linear.r), ChannelFromLinear(linear.g), ChannelFromLinear(linear.b), linear.a};
}

Pose Pose::Inverse() const {
    const Quaternion back = glm::conjugate(rotation);
    return {back * -position, back};
}

std::optional<float> Ray::DistanceToPlane(Vector3 point, Vector3 normal) const {
    const float approach = glm::dot(direction, normal);
    if (std::abs(approach) < 1e-6f) return std::nullopt;
    const float distance = glm::dot(point - origin, normal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

void Bounds::Enclose(const Bounds& other) {
    *this = Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Matrix& matrix) const {
    Vector3 reach;
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis]) * extents[axis]);
    return {Vector3(matrix * Vector4(center, 1)), reach};
}

Quaternion FromEuler(Vector3 degrees) {
    const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
    return Quaternion(glm::angleAxis(radians.y, glm::dvec3(kUp)) *
                      glm::angleAxis(radians.x, glm::dvec3(kRight)) *
                      glm::angleAxis(radians.z, glm::dvec3(kForward)));
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::dmat3 axes = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const glm::dvec3 &right = axes[0], &up = axes[1], &forward = axes[2];
    const double level = std::hypot(forward.x, forward.z);
    const float x = ToWrappedDegrees(std::atan2(-forward.y, level));
    // Looking straight up or down, y and z turn about the same line: y takes all of it.
    if (level < 1e-5) return {x, ToWrappedDegrees(std::atan2(-right.z, right.x)), 0};
    return {x, ToWrappedDegrees(std::atan2(forward.x, forward.z)),
            ToWrappedDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 unit = Normalized(axis);
    return unit == Vector3() ? Quaternion() : glm::angleAxis(glm::radians(degrees), unit);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    Vector3 x = Normalized(glm::cross(Normalized(up), z));
    if (x == Vector3()) x = Normalized(glm::cross(kUp, z));
    if (x == Vector3()) x = kRight;
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix matrix = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = Vector4(position, 1);
    return matrix;
}

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360;
    return wrapped == 360 || wrapped == 0 ? 0 : wrapped;
}

float DeltaDegrees(float from, float to) {
    const float turn = WrapDegrees(to - from);
    return turn > 180 ? turn - 360 : turn;
}

float DirectionDegrees(Vector2 vector) {
    if (glm::length(vector) < kShortest) return 0;
    return ToWrappedDegrees(std::atan2(double(vector.y), double(vector.x)));
}

float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    if (from == Vector3() || to == Vector3()) return 0;
    const Vector3 normal = glm::cross(from, to);
    const float angle = glm::degrees(std::atan2(glm::length(normal), glm::dot(from, to)));
    return glm::dot(normal, axis) < 0 ? -angle : angle;
}

Vector3 Normalized(Vector3 vector) {
    const float length = glm::length(vector);
    return length >= kShortest ? vector / length : Vector3();
}

bool IsFinite(Vector3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

}  // namespace arshow
