/*
 * Exposes a material's settings as named fields and offers two shortcuts for code: setting a
 * texture by slot name, and making the flat material for pictures and text. Tinted() multiplies
 * two colours.
 */
#include "render/Material.h"

#include "core/Error.h"
#include "scene/FieldList.h"

namespace arshow {

// `distanceField` is not among the fields, so a template cannot set it; code has to.
void Material::Fields(FieldList& fields) {
    fields.Add("shading", shading).Add("blending", blending).Add("doubleSided", doubleSided);
    fields.Add("alphaCutoff", alphaCutoff).Add("order", order);
    fields.Add("color", color).Add("texture", texture).Add("uvScale", uvScale).Add("uvOffset", uvOffset);
    fields.Add("sideBySideAlpha", sideBySideAlpha).Add("mask", mask).Add("maskChannel", maskChannel);
    fields.Add("metallic", metallic).Add("roughness", roughness);
    fields.Add("metallicRoughnessTexture", metallicRoughnessTexture);
    fields.Add("normalTexture", normalTexture).Add("normalScale", normalScale);
    fields.Add("emission", emission).Add("emissionStrength", emissionStrength);
    fields.Add("emissionTexture", emissionTexture);
}

// An empty value takes the slot's texture away. An unknown slot throws and leaves the material as
// it was.
void Material::SetTexture(std::string_view slot, Shared<Texture> value) {
    if (slot == "_MainTex") {
        texture = std::move(value);
    } else if (slot == "_RendTex") {
        mask = std::move(value);
    } else {
        throw Error("A material has no texture called \"{}\"", slot);
    }
}

Shared<Material> MakeFlatMaterial(Shared<Texture> texture) {
    auto material = Make<Material>();
    material->shading = Shading::Unlit;
    material->blending = Blending::Transparent;
    material->doubleSided = true;
    material->texture = std::move(texture);
    return material;
}

Color Tinted(Color color, Color tint) {
    // Alpha is multiplied too: half-opaque tinted by half-opaque leaves 0.25.
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

}  // namespace arshow
