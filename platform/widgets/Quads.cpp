/*
 * Builds the quads of widgets and keeps their meshes between frames. A patch is sliced into up to
 * nine quads when it differs from the last one; the result is stored whole, and a second mesh
 * holds the part inside a window. Changed quads refill an existing mesh in place, so whoever still
 * shares that mesh sees the new data.
 */
#include "widgets/Quads.h"

#include <algorithm>

namespace arshow {
namespace {

bool IsEmpty(const Rect& rect) { return rect.max.x <= rect.min.x || rect.max.y <= rect.min.y; }

void AddQuad(MeshData& mesh, const Rect& rect, const Rect& uv) {
    if (!IsEmpty(rect)) mesh.AddQuad(rect, uv, kWhite);
}

MeshData Cut(const MeshData& quads, const Rect& window) {
    MeshData kept;
    // Four vertices make one quad, with the first at its lower corner and the third at the
    // opposite one.
    for (std::size_t first = 0; first + 3 < quads.positions.size(); first += 4) {
        const Rect quad{quads.positions[first], quads.positions[first + 2]};
        const Rect part{glm::max(quad.min, window.min), glm::min(quad.max, window.max)};
        if (IsEmpty(part)) continue;
        const auto uvAt = [&](Vector2 point) {
            // The texture is cut in the same proportion as the quad: one from 0 to 10 with u from
            // 0 to 1, cut at 5, begins at u 0.5. The part has an area, so the quad's size is not
            // zero.
            return glm::mix(quads.uvs[first], quads.uvs[first + 2], (point - quad.min) / quad.Size());
        };
        AddQuad(kept, part, {uvAt(part.min), uvAt(part.max)});
    }
    return kept;
}

/// The four lines on each axis that divide a rectangle into its corners, edges and middle.
std::array<Vector2, 4> Dividers(const Rect& rect, Vector4 border) {
    return {rect.min, rect.min + Vector2(border.x, border.y), rect.max - Vector2(border.z, border.w),
            rect.max};
}

MeshData Sliced(const Patch& patch) {
    MeshData mesh;
    if (IsEmpty(patch.rect)) return mesh;
    const Vector2 borders(patch.border.x + patch.border.z, patch.border.y + patch.border.w);
    const Vector2 crowding = borders / patch.rect.Size();
    // One divisor for all borders keeps the corners in proportion. Borders of 60 and 60 on a width
    // of 80 crowd it by 1.5 and become 40 each.
    const auto at = Dividers(patch.rect, patch.border / std::max({1.0f, crowding.x, crowding.y}));
    const auto uv = Dividers({{0, 0}, {1, 1}}, patch.textureBorder);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Strips without an area are dropped, so a patch without borders ends up as a single
            // quad.
            AddQuad(mesh, {{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}},
                    {{uv[x].x, uv[y].y}, {uv[x + 1].x, uv[y + 1].y}});
        }
    }
    return mesh;
}

void Store(Shared<Mesh>& mesh, MeshData data) {
    if (data.indices.empty()) {
        mesh = nullptr;
    } else if (mesh) {
        mesh->SetData(std::move(data));
    } else {
        mesh = Make<Mesh>(std::move(data));
    }
}

}  // namespace

bool SameRect(const Rect& a, const Rect& b) { return a.min == b.min && a.max == b.max; }

Rect Mapped(const Rect& rect, const Matrix& mapping) {
    const Bounds bounds = Bounds::Between({rect.min, 0}, {rect.max, 0}).Transformed(mapping);
    return {bounds.Min(), bounds.Max()};
}

void QuadMesh::Set(MeshData quads) {
    Store(whole, std::move(quads));
    // The cut mesh came from the old quads, so even the same window must cut again.
    cutTo.reset();
}

Shared<Mesh> QuadMesh::Within(const std::optional<Rect>& window) {
    if (!whole || !window) return whole;
    const Bounds& bounds = whole->LocalBounds();
    if (window->Contains(bounds.Min()) && window->Contains(bounds.Max())) return whole;
    // The window is remembered even if the cut came out empty, so quads wholly outside it are not
    // cut again each time.
    if (!cutTo || !SameRect(*cutTo, *window)) Store(cut, Cut(whole->Data(), *window));
    cutTo = window;
    return cut;
}

QuadMesh& PatchMesh::For(const Patch& patch) {
    const bool unchanged = built && SameRect(built->rect, patch.rect) && built->border == patch.border &&
                           built->textureBorder == patch.textureBorder;
    if (!unchanged) quads.Set(Sliced(patch));
    built = patch;
    return quads;
}

}  // namespace arshow
