/*
 * Gives each collider two views of itself, both in its object's space: a ray test and a convex
 * hull. Callers bring a ray into that space first, and take the hull out of it with
 * Hull::Transformed(). Both views are worked out from the fields at each call, so a changed field
 * counts at the next query. Only the triangle tree of a mesh is kept between calls.
 */
#include "physics/Collider.h"

#include <algorithm>
#include <limits>

#include "physics/RigidBody.h"
#include "physics/TriangleTree.h"
#include "render/MeshRenderer.h"

namespace arshow {
namespace {

// The radius stays zero, so the hull is the box itself. Center (1, 0, 0) with extents (2, 1, 1)
// gives corners at x = -1 and x = 3.
Hull Corners(const Bounds& box) {
    Hull hull;
    for (const float x : {-1.0f, 1.0f}) {
        for (const float y : {-1.0f, 1.0f}) {
            for (const float z : {-1.0f, 1.0f})
                hull.points.push_back(box.center + box.extents * Vector3(x, y, z));
        }
    }
    return hull;
}

}  // namespace

Hull Hull::Transformed(const Matrix& matrix) const {
    // The lengths of the columns are the scales of the axes. A hull has one radius, so the largest
    // scale wins: radius 0.5 under scale (1, 2, 3) becomes 1.5.
    const float scale = std::max(
        {glm::length(Vector3(matrix[0])), glm::length(Vector3(matrix[1])), glm::length(Vector3(matrix[2]))});
    Hull moved{points, radius * scale};
    for (Vector3& point : moved.points) point = matrix * Vector4(point, 1);
    return moved;
}

Bounds Hull::Box() const {
    // Needs at least one point. Starting from a point of the hull, not from zero, keeps the origin
    // out of the box.
    Bounds box{points.front(), Vector3(radius)};
    for (const Vector3& point : points) box.Enclose({point, Vector3(radius)});
    return box;
}

void Collider::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("isTrigger", isTrigger);
}

Ref<RigidBody> Collider::Body() const {
    const auto body = Self()->FindAbove<RigidBody>();
    // When the body found is not live the answer is null; no search goes on above it.
    return body && body->IsLive() ? body : nullptr;
}

void BoxCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("center", center).Add("size", size).Within(0, kLargestSize);
}

std::optional<ShapeHit> BoxCollider::Intersect(Vector3 origin, Vector3 direction) const {
    const Vector3 half = glm::abs(size) * 0.5f;
    const Vector3 from = origin - center;
    // The ray is inside the box from the last near face it crosses to the first far one. Size 2 at
    // the origin, a ray from (-3, 0, 0) along (2, 0, 0): entry (-1 + 3) / 2 = 1, exit (1 + 3) / 2
    // = 2, normal (-1, 0, 0).
    ShapeHit entry{.along = -1};
    float exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these two faces never crosses them: it misses, or the axis sets no
        // limit. This also avoids a division by zero.
        if (direction[axis] == 0) {
            if (std::abs(from[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const float side = direction[axis] > 0 ? -1.0f : 1.0f;
        const float near = (side * half[axis] - from[axis]) / direction[axis];
        exit = std::min(exit, (-side * half[axis] - from[axis]) / direction[axis]);
        if (near > entry.along) {
            entry = {.along = near};
            entry.normal[axis] = side;
        }
    }
    // An origin inside the box has its entry behind it, so it is no hit.
    if (entry.along < 0 || entry.along > exit) return std::nullopt;
    return entry;
}

Hull BoxCollider::LocalHull() const { return Corners({center, size * 0.5f}); }

void SphereCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("center", center).Add("radius", radius).Within(0, kLargestSize / 2);
}

std::optional<ShapeHit> SphereCollider::Intersect(Vector3 origin, Vector3 direction) const {
    const Vector3 from = origin - center;
    const float speedSquared = glm::dot(direction, direction);
    // The point of the ray nearest to the center, in lengths of the direction. A zero direction
    // makes this not a number, which ends as a miss below.
    const float nearest = -glm::dot(from, direction) / speedSquared;
    const Vector3 offset = from + direction * nearest;
    const float along = nearest - std::sqrt((radius * radius - glm::dot(offset, offset)) / speedSquared);
    if (!(along >= 0)) return std::nullopt;  // Not a number when the ray passes by.
    // This normal is as long as the radius; Physics::Raycast() normalizes it.
    return ShapeHit{along, from + direction * along};
}

Hull SphereCollider::LocalHull() const { return {{center}, std::abs(radius)}; }

void MeshCollider::Fields(FieldList& fields) {
    Collider::Fields(fields);
    fields.Add("mesh", mesh);
}

Shared<Mesh> MeshCollider::Shape() const {
    if (mesh) return mesh;
    const auto renderer = Find<MeshRenderer>();
    return renderer ? renderer->mesh : nullptr;
}

std::optional<ShapeHit> MeshCollider::Intersect(Vector3 origin, Vector3 direction) const {
    const auto shape = Shape();
    if (!shape || shape->Data().indices.empty()) return std::nullopt;
    // Built at the first ray that needs it, then kept until Shape() gives another mesh.
    if (!tree || tree->Source() != shape) tree = std::make_shared<TriangleTree>(shape);
    return tree->Intersect(origin, direction);
}

Hull MeshCollider::LocalHull() const {
    const auto shape = Shape();
    // Without a mesh there are still eight points, because Hull::Box() reads the first one.
    return Corners(shape ? shape->LocalBounds() : Bounds{});
}

}  // namespace arshow
