#pragma once

#include "render/Drawable.h"

namespace arshow {

/// Draws a sprite, unlit and from both sides, in its object's xy plane.
class SpriteRenderer final : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    Shared<Sprite> sprite;
    Color color;
    /// For a sprite that is a sheet of pictures: their grid, and the one shown, counted from the top left.
    int columns = 1;
    int rows = 1;
    int frame = 0;

private:
    const Shared<Material>& DefaultMaterial() const override;
    /// From the unit quad into the world.
    Matrix QuadToWorld() const;
    Size Grid() const;

    Shared<Mesh> quad;
    /// The columns, rows and frame that the quad shows.
    std::array<int, 3> quadCell{};
};

}  // namespace arshow
