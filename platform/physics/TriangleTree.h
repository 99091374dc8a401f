#pragma once

#include "physics/Bullet.h"

namespace arshow {

/// A mesh's triangles, sorted so that a ray finds its hit quickly.
class TriangleTree {
public:
    explicit TriangleTree(Shared<Mesh> source);

    const Shared<Mesh>& Source() const { return mesh; }
    std::optional<ShapeHit> Intersect(Vector3 origin, Vector3 direction);

private:
    Vector2 TextureCoordAt(int triangle, Vector3 point) const;

    Shared<Mesh> mesh;
    btTriangleMesh triangles;
    std::unique_ptr<btBvhTriangleMeshShape> shape;
};

}  // namespace arshow
