#pragma once

#include "render/Camera.h"
#include "render/DrawList.h"

namespace arshow {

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

protected:
    /// `material`, or else the default.
    const Shared<Material>& ShownMaterial() const { return material ? material : DefaultMaterial(); }
    virtual const Shared<Material>& DefaultMaterial() const;

private:
    Shared<Material> ownMaterial;
};

}  // namespace arshow
