/*
 * Turns quads into a draw item for the placed object, fading the tint by the placement's alpha and
 * cutting the quads to its window; nothing is added if either leaves nothing to see.
 */
#include "widgets/Painter.h"

namespace arshow {

void Painter::Add(QuadMesh& quads, Color tint, Shared<Texture> texture, const Shared<Material>& material) {
    tint.a *= placement.alpha;
    if (tint.a <= 0) return;
    Shared<Mesh> mesh = quads.Within(placement.window);
    if (!mesh) return;
    items.push_back({.mesh = std::move(mesh),
                     .material = material ? material : plain,
                     .toWorld = placement.toWorld,
                     .tint = tint,
                     .texture = std::move(texture)});
}

}  // namespace arshow
