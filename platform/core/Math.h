#pragma once

#include <glm/common.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>

// Space is left-handed: x right, y up, z forward, in metres. Angles are degrees.
namespace arshow {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  // The default value is no rotation.
using Matrix = glm::mat4;      // The default value is the identity.
using Size = glm::ivec2;       // Pixels: x is the width, y the height.

inline const Vector3 kRight{1, 0, 0};
inline const Vector3 kUp{0, 1, 0};
inline const Vector3 kForward{0, 0, 1};
/// The way that models, pictures and props face: toward their viewer, who stands at -z. A glTF model's front
/// (its +z) arrives here.
inline const Vector3 kFront{0, 0, -1};

/// A colour as an artist gives it: sRGB, from 0 to 1, with straight alpha.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

Color Mix(Color from, Color to, float t);
Vector4 ToLinear(Color color);
Color FromLinear(Vector4 linear);

/// A place and a heading; as a mapping, from its own space into the space it is given in.
struct Pose {
    Vector3 position;
    Quaternion rotation;

    Pose Inverse() const;
    Vector3 operator*(Vector3 point) const { return position + rotation * point; }
    Pose operator*(const Pose& inner) const { return {*this * inner.position, rotation * inner.rotation}; }
};

struct Ray {
    Vector3 origin;
    Vector3 direction{0, 0, 1};  ///< Of length one.

    Vector3 At(float distance) const { return origin + direction * distance; }
    /// How far ahead the ray meets the plane through `point`, if it does.
    std::optional<float> DistanceToPlane(Vector3 point, Vector3 normal) const;
};

struct Rect {
    Vector2 min;
    Vector2 max;

    Vector2 Size() const { return max - min; }
    Vector2 Center() const { return (min + max) * 0.5f; }
    /// The lower bounds belong to the rectangle, the upper ones do not.
    bool Contains(Vector2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
};

/// An axis-aligned box.
struct Bounds {
    Vector3 center;
    Vector3 extents;

    static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    void Enclose(const Bounds& other);
    Bounds Transformed(const Matrix& matrix) const;
};

/// The rotation that turns about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);
/// Each angle lies in [0, 360), and x within 90 of level.
Vector3 ToEuler(Quaternion rotation);
Quaternion AngleAxis(float degrees, Vector3 axis);
/// The rotation that points z along `forward` and y as near to `up` as it can; none for a zero `forward`.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
Matrix Compose(Vector3 position, Quaternion rotation, Vector3 scale = Vector3(1));

/// Brings an angle into [0, 360).
float WrapDegrees(float degrees);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaDegrees(float from, float to);
/// The direction of a vector, anticlockwise from +x, in [0, 360); 0 for one shorter than 1e-5.
float DirectionDegrees(Vector2 vector);
/// The angle between two vectors, negative when their cross product points against `axis`.
float SignedAngle(Vector3 from, Vector3 to, Vector3 axis);
/// The vector at length one, or zero for one shorter than 1e-5.
Vector3 Normalized(Vector3 vector);
bool IsFinite(Vector3 vector);

}  // namespace arshow
