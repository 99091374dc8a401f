#pragma once

#include <span>

#include "render/Camera.h"
#include "render/Material.h"
#include "render/Mesh.h"

namespace arshow {

/// One mesh to draw with one material.
struct DrawItem {
    Shared<Mesh> mesh;
    Shared<Material> material;
    Matrix toWorld;
    /// Multiplies the material's colour.
    Color tint;
    /// Takes the place of the material's main texture.
    Shared<Texture> texture;
    bool castsShadow = false;
};

/// Collects what one view draws.
class DrawList {
public:
    /// Where the view is seen from, for things that turn to face it.
    const Pose& Eye() const;

    void Add(DrawItem item);
    /// Items that lie flat on each other, as on a canvas: sorted as one by `center`, then drawn in the given
    /// order without writing depth.
    void AddLayered(std::vector<DrawItem> items, Vector3 center);
};

/// Base of the components that put something into the picture. Floors above this one draw through it.
class Drawable : public Component {
public:
    /// Called once for each camera whose mask has the object's layer.
    virtual void Draw(DrawList& /*list*/) {}
    /// Called once a frame, after all cameras, with one unit a screen pixel and the origin at the lower left.
    /// Items are drawn in the order given, and drawables by ascending OverlayOrder().
    virtual void DrawOverlay(DrawList& /*list*/) {}
    virtual int OverlayOrder() const { return 0; }
};

/// A drawable with a material and a place in the world.
class Renderer : public Drawable {
public:
    void Fields(FieldList& fields) override;

    /// Works on a hidden object too.
    virtual Bounds WorldBounds() const = 0;

    /// The material as a copy of its own, made at the first call, which can be changed without touching
    /// others.
    Shared<Material> OwnMaterial();

    /// A plain default when empty.
    Shared<Material> material;
};

}  // namespace arshow
