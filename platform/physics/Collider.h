#pragma once

#include "render/Mesh.h"
#include "scene/Component.h"

namespace arshow {

/// A shape that rays hit and that meets other shapes. It follows its object's pose and scale.
class Collider : public Component {
public:
    void Fields(FieldList& fields) override;

    /// A trigger stops nothing and only reports what enters and leaves it.
    bool isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;

    Vector3 center;
    Vector3 size{1, 1, 1};
};

class SphereCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;

    Vector3 center;
    float radius = 0.5f;
};

/// The one collider whose hits carry texture coordinates.
class MeshCollider final : public Collider {
public:
    void Fields(FieldList& fields) override;

    /// When empty, the mesh that its object draws.
    Shared<Mesh> mesh;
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
    virtual void OnTriggerEnter(Ref<Collider> /*other*/) {}
    virtual void OnTriggerExit(Ref<Collider> /*other*/) {}
    virtual void OnCollision(const Collision& /*collision*/) {}

protected:
    ~ContactListener() = default;
};

}  // namespace arshow
