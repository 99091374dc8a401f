/*
 * Lets a renderer show a shared or default material until it asks for a copy of its own.
 */
#include "render/Drawable.h"

namespace arshow {

void Renderer::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Add("material", material);
}

Shared<Material> Renderer::OwnMaterial() {
    // Once another material has been assigned, the next call copies that one.
    if (!material || material != ownMaterial) material = ownMaterial = Make<Material>(*ShownMaterial());
    return material;
}

const Shared<Material>& Renderer::DefaultMaterial() const {
    static const auto plain = Make<Material>();
    return plain;
}

}  // namespace arshow
