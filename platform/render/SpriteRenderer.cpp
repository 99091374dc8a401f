/*
 * Draws one cell of a sprite's texture on a unit quad. Draw() keeps the quad until the columns,
 * rows or frame change, while QuadToWorld() works out size and pivot anew on each call, for
 * drawing and for the bounds.
 */
#include "render/SpriteRenderer.h"

namespace arshow {
namespace {

/// The unit square, showing one cell of a sheet. Frames beyond the last start again from the first.
MeshData CellQuad(Size grid, int frame) {
    const long long cells = 1LL * grid.x * grid.y;
    // The remainder of a negative frame is negative, hence the second step: in a grid of 4x2,
    // frame -1 becomes 7.
    const long long index = (frame % cells + cells) % cells;
    // Frames count from the top, texture coordinates from the bottom. Frame 5 of 4x2 is cell (1,
    // 0), from (0.25, 0) to (0.5, 0.5).
    const Vector2 cell(index % grid.x, grid.y - 1 - index / grid.x);
    MeshData mesh;
    mesh.AddQuad(Rect{{0, 0}, {1, 1}}, {cell / Vector2(grid), (cell + 1.0f) / Vector2(grid)}, kWhite);
    return mesh;
}

}  // namespace

void SpriteRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("sprite", sprite).Add("color", color);
    fields.Add("columns", columns).Add("rows", rows).Add("frame", frame);
}

Bounds SpriteRenderer::WorldBounds() const {
    return Bounds::Between({0, 0, 0}, {1, 1, 0}).Transformed(QuadToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite || !sprite->texture) return;
    const std::array cell{columns, rows, frame};
    // The test for a missing quad is needed, as quadCell starts as zeros, which the fields may
    // equal.
    if (!quad || cell != quadCell) quad = Make<Mesh>(CellQuad(Grid(), frame));
    quadCell = cell;
    list.Add({quad, ShownMaterial(), QuadToWorld(), color, sprite->texture});
}

const Shared<Material>& SpriteRenderer::DefaultMaterial() const {
    static const auto flat = MakeFlatMaterial();
    return flat;
}

Matrix SpriteRenderer::QuadToWorld() const {
    Vector2 size;
    Vector2 pivot;
    if (sprite && sprite->texture && sprite->pixelsPerUnit > 0) {
        // A 512x256 texture in a 4x2 grid at 100 pixels per unit gives a quad of 1.28x1.28.
        size = Vector2(sprite->texture->Dimensions()) / Vector2(Grid()) / sprite->pixelsPerUnit;
        pivot = sprite->pivot;
    }
    return Self()->LocalToWorld() * Compose({-pivot * size, 0}, {}, {size, 1});
}

// At least 1x1, so that nothing divides by zero.
Size SpriteRenderer::Grid() const { return glm::max(Size(columns, rows), 1); }

}  // namespace arshow
