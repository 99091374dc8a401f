/*
 * Finds where a ray first hits a mesh, using Bullet's tree of triangles. Triangles go in by index
 * order, so the number Bullet reports leads back to the mesh's indices and from there to the
 * texture coordinates.
 */
#include "physics/TriangleTree.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace arshow {
namespace {

struct NearestTriangle final : btTriangleRaycastCallback {
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    // Bullet takes the returned fraction as the new limit and reports only nearer hits, so the
    // last one stored is the nearest.
    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int index) override {
        normal = FromBullet(hitNormal);
        triangle = index;
        return fraction;
    }

    Vector3 normal;
    int triangle = -1;
};

}  // namespace

TriangleTree::TriangleTree(Shared<Mesh> source) : mesh(std::move(source)) {
    const MeshData& data = mesh->Data();
    const auto corner = [&](std::size_t at) { return ToBullet(data.positions[data.indices[at]]); };
    // An incomplete last triangle is left out: 7 indices make two triangles.
    for (std::size_t at = 0; at + 2 < data.indices.size(); at += 3) {
        triangles.addTriangle(corner(at), corner(at + 1), corner(at + 2));
    }
    // The shape refers to the triangles without owning them, so they must outlive it.
    shape = std::make_unique<btBvhTriangleMeshShape>(&triangles, /*useQuantizedAabbCompression=*/false);
}

std::optional<ShapeHit> TriangleTree::Intersect(Vector3 origin, Vector3 direction) {
    // Bullet casts segments; this one ends beyond the mesh.
    const Bounds& box = mesh->LocalBounds();
    // Counted in lengths of the direction: 3 from the center, extents of length 1 and a direction
    // of length 2 give 2 * 4 / 2 = 4.
    const float reach =
        2 * (glm::distance(origin, box.center) + glm::length(box.extents)) / glm::length(direction);
    const Vector3 end = origin + direction * reach;
    // A zero direction ends here, as its reach is not finite.
    if (!IsFinite(end)) return std::nullopt;

    NearestTriangle nearest(ToBullet(origin), ToBullet(end));
    shape->performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (nearest.triangle < 0) return std::nullopt;
    const float along = nearest.m_hitFraction * reach;
    return ShapeHit{along, nearest.normal, TextureCoordAt(nearest.triangle, origin + direction * along)};
}

Vector2 TriangleTree::TextureCoordAt(int triangle, Vector3 point) const {
    const MeshData& data = mesh->Data();
    if (data.uvs.empty()) return {};

    // Each corner weighs as much as the area of the triangle that the point makes with the other two.
    const auto index = [&](int corner) { return data.indices[triangle * 3 + corner % 3]; };
    Vector2 sum;
    float total = 0;
    for (int corner = 0; corner < 3; ++corner) {
        // This is twice the area, which cancels in the division at the end. At a corner the other
        // two weights are zero, so its own coordinates come out.
        const float area = glm::length(
            glm::cross(data.positions[index(corner + 1)] - point, data.positions[index(corner + 2)] - point));
        sum += data.uvs[index(corner)] * area;
        total += area;
    }
    return total > 0 ? sum / total : Vector2();
}

}  // namespace arshow
