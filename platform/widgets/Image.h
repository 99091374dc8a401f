#pragma once

#include "widgets/Graphic.h"

namespace arshow {

/// A sprite, or a plain colour without one. On a canvas a sprite's 100 pixels per unit make one pixel one
/// unit.
class Image final : public Graphic {
public:
    void Fields(FieldList& fields) override;

    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();

    Shared<Sprite> sprite;
    /// Stretches only what lies within the sprite's border.
    bool sliced = false;
    bool keepAspect = false;

private:
    void Paint(Painter& painter) override;
    Vector2 NativeSize() const;
    Patch PatchIn(const Rect& rect) const;

    PatchMesh mesh;
};

/// A texture, drawn with a material of its own if it has one.
class TextureImage final : public Graphic {
public:
    void Fields(FieldList& fields) override;

    /// The material as a copy of its own, made at the first call.
    Shared<Material> OwnMaterial();

    Shared<Texture> texture;
    Shared<Material> material;

private:
    void Paint(Painter& painter) override;

    Shared<Material> ownMaterial;
    PatchMesh mesh;
};

}  // namespace arshow
