/*
 * Lays out the six surfaces of a room and finds what a camera sees of one. PartInView takes the
 * surface's rectangle into camera space, cuts it by the four sides of the view and by the reach,
 * and maps what is left back to metres on the surface. Each cut keeps the outline convex, and an
 * outline that is cut away entirely stays empty through the later steps.
 */
#include "device/room/Surface.h"

namespace arshow {
namespace {

/// The part of a convex outline whose points p have dot(normal, p) + offset >= 0.
std::vector<Vector3> Clipped(const std::vector<Vector3>& outline, Vector3 normal, float offset = 0) {
    std::vector<Vector3> kept;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector3 from = outline[i], to = outline[(i + 1) % outline.size()];
        const float fromSide = glm::dot(normal, from) + offset, toSide = glm::dot(normal, to) + offset;
        if (fromSide >= 0) kept.push_back(from);
        // The edge crosses the plane, so the two sides differ in sign and the divisor is not zero.
        // With 3 at one end and -1 at the other, the crossing lies at 3/4 of the way.
        if ((fromSide >= 0) != (toSide >= 0))
            kept.push_back(glm::mix(from, to, fromSide / (fromSide - toSide)));
    }
    return kept;
}

// The surface is turned about its centre, and the shift to the lower-left corner follows its own
// turned axes: for 6 by 3 metres, it is (-3, -1.5, 0).
Surface Centred(Surface::Kind kind, Vector3 center, Vector3 angles, Vector2 size) {
    return {kind, Pose{center, FromEuler(angles)} * Pose{Vector3(-size / 2.0f, 0), {}}, size};
}

}  // namespace

std::vector<Vector2> Surface::PartInView(const Pose& eye, const Intrinsics& intrinsics, float reach) const {
    const Pose toCamera = eye.Inverse() * pose;
    std::vector<Vector3> outline{toCamera * Vector3(), toCamera * Vector3(size.x, 0, 0),
                                 toCamera * Vector3(size, 0), toCamera * Vector3(0, size.y, 0)};
    const Vector3 topLeft = intrinsics.Unproject({0, 0}), bottomRight = intrinsics.Unproject(intrinsics.size);
    // These planes pass through the eye and keep x between left * z and right * z, and y likewise.
    // That also removes what is behind the camera: with left -1 and right 1, a point at z = -2
    // would need x >= 2 and x <= -2.
    for (const Vector3& inward : {Vector3(1, 0, -topLeft.x), Vector3(-1, 0, bottomRight.x),
                                  Vector3(0, 1, -bottomRight.y), Vector3(0, -1, topLeft.y)}) {
        outline = Clipped(outline, inward);
    }

    const Pose toSurface = toCamera.Inverse();
    std::vector<Vector2> part;
    // The reach limits depth along the view axis, not distance from the eye. Back on the surface z
    // is zero, so it can be dropped.
    for (const Vector3& point : Clipped(outline, -kForward, reach)) part.emplace_back(toSurface * point);
    return part;
}

// The order is relied on: Scenery draws its seeds along it and SeenPlanes takes its ids from it.
// The walls turn by a further 90 degrees each, to face inward, and those at either end of x are as
// wide as the room is deep.
std::vector<Surface> SurfacesOf(Vector3 size) {
    using enum Surface::Kind;
    const Vector3 half = size / 2.0f;
    return {Centred(Floor, {0, 0, 0}, {90, 0, 0}, {size.x, size.z}),
            Centred(Wall, {0, half.y, half.z}, {0, 0, 0}, {size.x, size.y}),
            Centred(Wall, {half.x, half.y, 0}, {0, 90, 0}, {size.z, size.y}),
            Centred(Wall, {0, half.y, -half.z}, {0, 180, 0}, {size.x, size.y}),
            Centred(Wall, {-half.x, half.y, 0}, {0, 270, 0}, {size.z, size.y}),
            Centred(Ceiling, {0, size.y, 0}, {-90, 0, 0}, {size.x, size.z})};
}

}  // namespace arshow
