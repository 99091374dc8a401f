/*
 * Draws a mesh and measures its bounds from the same Item(), so a subclass that overrides it
 * changes both.
 */
#include "render/MeshRenderer.h"

namespace arshow {

void MeshRenderer::Fields(FieldList& fields) {
    Renderer::Fields(fields);
    fields.Add("mesh", mesh).Add("castShadows", castShadows);
}

Bounds MeshRenderer::WorldBounds() const {
    const DrawItem item = Item();
    // Without a mesh, default bounds are transformed in its place.
    return (item.mesh ? item.mesh->LocalBounds() : Bounds{}).Transformed(item.toWorld);
}

void MeshRenderer::Draw(DrawList& list) { list.Add(Item()); }

DrawItem MeshRenderer::Item() const {
    return {.mesh = mesh,
            .material = ShownMaterial(),
            .toWorld = Self()->LocalToWorld(),
            .castsShadow = castShadows};
}

}  // namespace arshow
