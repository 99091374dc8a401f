#pragma once

#include <optional>

#include "render/Texture.h"

namespace arshow {

enum class Shading {
    Lit,
    Unlit,
    /// Draws no colour, and hides what lies behind it so that the camera picture shows there.
    DepthOnly,
    /// Draws only the shadows that fall on it, as dark as the colour's alpha.
    ShadowCatcher,
    /// Unlit, and shows the part of its texture that lies at the same place on the screen.
    ScreenSpace,
};
inline auto EnumNames(Shading) {
    return std::array{"Lit", "Unlit", "DepthOnly", "ShadowCatcher", "ScreenSpace"};
}

enum class Blending { Opaque, Cutout, Transparent, Additive };
inline auto EnumNames(Blending) { return std::array{"Opaque", "Cutout", "Transparent", "Additive"}; }

/// Which channel of the mask texture scales the opacity.
enum class MaskChannel { Alpha, Red, InverseRed };
inline auto EnumNames(MaskChannel) { return std::array{"Alpha", "Red", "InverseRed"}; }

/// How a surface looks. In a template: an object with these fields.
class Material final : public Resource {
public:
    void Fields(FieldList& fields);

    /// Sets a texture by the name of its slot: "_MainTex" is `texture` and "_RendTex" is `mask`.
    void SetTexture(std::string_view slot, Shared<Texture> value);

    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    bool doubleSided = false;
    float alphaCutoff = 0.5f;
    /// Lower numbers are drawn first. Among equals: depth-only, then opaque, then the rest from back to
    /// front.
    int order = 0;

    Color color;
    Shared<Texture> texture;
    /// Applies to every texture of the material.
    Vector2 uvScale{1, 1};
    Vector2 uvOffset;
    /// The texture has colour in its left half and opacity in its right half.
    bool sideBySideAlpha = false;
    Shared<Texture> mask;
    MaskChannel maskChannel = MaskChannel::Alpha;
    /// The texture holds distances to an outline, as the font's does, and only the inside is drawn.
    bool distanceField = false;

    float metallic = 0;
    float roughness = 0.6f;
    /// Roughness in green and metalness in blue, not colour-coded.
    Shared<Texture> metallicRoughnessTexture;
    Shared<Texture> normalTexture;
    float normalScale = 1;
    Color emission = kBlack;
    float emissionStrength = 1;
    Shared<Texture> emissionTexture;
};

/// Unlit, transparent and seen from both sides: what pictures and text are drawn with.
Shared<Material> MakeFlatMaterial(Shared<Texture> texture = {});

/// Channel by channel.
Color Tinted(Color color, Color tint);

}  // namespace arshow
