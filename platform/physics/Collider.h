#pragma once

#include "render/Mesh.h"
#include "scene/Component.h"

namespace arshow {

class RigidBody;

/// Where a ray meets a shape, in the shape's own space.
struct ShapeHit {
    /// In lengths of the ray's direction.
    float along = 0;
    Vector3 normal;
    Vector2 textureCoord;
};

/// A convex shape: all that lies within `radius` of the hull of the points.
struct Hull {
    std::vector<Vector3> points;
    float radius = 0;

    Hull Transformed(const Matrix& matrix) const;
    Bounds Box() const;
};

/// A shape that rays hit and that meets other shapes. It follows its object's pose and scale.
class Collider : public Component {
public:
    /// In metres, before its object's scale: a shape of a template is no larger than this, nor of negative size.
    static constexpr double kLargestSize = 10'000;

    void Fields(FieldList& fields) override;

    /// The body that carries it: the live one on its object or the nearest above.
    Ref<RigidBody> Body() const;

    /// For a ray in its object's space, whose direction may have any length.
    virtual std::optional<ShapeHit> Intersect(Vector3 origin, Vector3 direction) const = 0;
    /// In its object's space.
    virtual Hull LocalHull() const = 0;

    /// A trigger stops nothing and only reports what enters and leaves it.
    bool isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;
    std::optional<ShapeHit> Intersect(Vector3 origin, Vector3 direction) const override;
    Hull LocalHull() const override;

    Vector3 center;
    Vector3 size{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;
    std::optional<ShapeHit> Intersect(Vector3 origin, Vector3 direction) const override;
    Hull LocalHull() const override;

    Vector3 center;
    float radius = 0.5f;
};

/// Rays hit its triangles, from either side, and learn the texture coordinates there. Other shapes meet its
/// box.
class MeshCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;
    std::optional<ShapeHit> Intersect(Vector3 origin, Vector3 direction) const override;
    Hull LocalHull() const override;

    /// When empty, the mesh that its object draws.
    Shared<Mesh> mesh;

private:
    Shared<Mesh> Shape() const;

    mutable std::shared_ptr<class TriangleTree> tree;
};

struct Collision {
    Ref<Collider> other;
    std::vector<Vector3> points;
    /// How fast the two met.
    Vector3 relativeVelocity;
};

/// What a component derives from, besides Component, to hear of the contacts of the colliders on its object
/// or, if its object has a body, of that body's colliders. One side of a pair needs a body. A collider that
/// is hidden or destroyed inside a trigger leaves it without a call.
class ContactListener {
public:
    virtual void OnTriggerEnter(const Ref<Collider>& /*other*/) {}
    virtual void OnTriggerExit(const Ref<Collider>& /*other*/) {}
    virtual void OnCollision(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace arshow
