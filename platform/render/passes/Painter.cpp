/*
 * Draws single items: it chooses a shader variant from material, mesh and pass, sets uniforms and
 * textures, sets the blending, depth and culling state, and draws the card's copy of the mesh.
 * Paint and PaintCaster both go through Prepare, which puts the program in use, so their own
 * uniforms have to follow it. PaintQuad is a Paint with a matrix of its own. Copies of meshes and
 * textures stay until Sweep finds their resources gone.
 */
#include "render/passes/Painter.h"

#include "render/NormalMatrix.h"
#include "render/passes/VideoSampling.h"

namespace arshow::passes {
namespace {

// The item's own texture wins over the material's. The result can be empty, so it is tested before
// use.
const Shared<Texture>& MainTexture(const DrawItem& item) {
    return item.texture ? item.texture : item.material->texture;
}

/// The variant that works out a surface's colour and opacity.
ShaderVariant ColoredVariant(ShaderKind kind, const DrawItem& item) {
    const Material& material = *item.material;
    const bool hasTexture = bool(MainTexture(item));
    // Side-by-side alpha and distance fields count only along with a texture, since they say how
    // to read one.
    return {.kind = kind,
            .hasColors = !item.mesh->Data().colors.empty(),
            .hasTexture = hasTexture,
            .isVideo = bool(MainTexture(item).As<VideoTexture>()),
            .isSideBySide = hasTexture && material.sideBySideAlpha,
            .isScreenSpace = material.shading == Shading::ScreenSpace,
            .isDistanceField = hasTexture && material.distanceField,
            .hasMask = bool(material.mask),
            .isCutout = material.blending == Blending::Cutout,
            .isBlended = IsBlended(material)};
}

ShaderVariant VariantFor(const DrawItem& item, const Pass& pass, const Lighting::Selection& lights) {
    const Material& material = *item.material;
    // Nothing of its colour is written, so textures and masks need no variant here.
    if (material.shading == Shading::DepthOnly) return {.kind = ShaderKind::Depth};
    if (material.shading == Shading::Unlit || material.shading == Shading::ScreenSpace) {
        return ColoredVariant(ShaderKind::Unlit, item);
    }

    // What is left is a shadow catcher or a lit surface. A catcher takes just the item's own
    // texture and ignores the material's.
    ShaderVariant variant{.kind = ShaderKind::Catcher, .hasTexture = bool(item.texture)};
    if (material.shading == Shading::Lit) {
        variant = ColoredVariant(ShaderKind::Lit, item);
        variant.hasMetallicRoughness = bool(material.metallicRoughnessTexture);
        variant.hasNormalMap = bool(material.normalTexture);
        variant.hasEmissionMap = bool(material.emissionTexture);
        // The counts are part of the variant, so surfaces reached by different numbers of lights
        // use different shaders.
        variant.sunCount = lights.sunCount;
        variant.lampCount = lights.lampCount;
    }
    variant.hasNormals = !item.mesh->Data().normals.empty();
    variant.hasShadow = pass.shadow.has_value();
    variant.isShadowSoft = pass.shadow && pass.shadow->isSoft;
    return variant;
}

/// What to multiply a mask's red and alpha by, and what to add.
Vector3 MaskWeights(MaskChannel channel) {
    if (channel == MaskChannel::Alpha) return {0, 1, 0};
    // Any channel but alpha and red gives inverted red: a red of 0.25 becomes -0.25 + 1 = 0.75.
    return channel == MaskChannel::Red ? Vector3(1, 0, 0) : Vector3(-1, 0, 1);
}

void SetBlending(const Material& material) {
    // A depth-only surface hides what lies behind it without touching the colours already there.
    const GLboolean hasColor = material.shading != Shading::DepthOnly;
    glColorMask(hasColor, hasColor, hasColor, hasColor);
    gl::Switch(GL_BLEND, IsBlended(material));
    if (material.blending == Blending::Additive) {
        // Adds light to the colours but leaves the target's alpha unchanged.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    } else {
        // Alpha has a source factor of one, so that opacity adds up properly: 0.5 over 0.5 gives
        // 0.5 + 0.5 * 0.5 = 0.75. With the colour's factor it would stay at 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

void SetDepthUse(DepthUse depth) {
    // With the test disabled OpenGL writes no depth either, whatever the mask says.
    gl::Switch(GL_DEPTH_TEST, depth != DepthUse::None);
    // Equal depths pass, so a surface can be drawn again over its own depth.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(depth == DepthUse::TestAndWrite);
}

/// Of surfaces in one plane, a depth-only one lies behind the others and a shadow before them.
void SetDepthOffset(Shading shading) {
    // Gives 1 for depth-only, -1 for a catcher and 0 for the rest. Positive offsets push away from
    // the viewer, so a catcher, with -0.25 and -8, comes nearer.
    const float away = float(shading == Shading::DepthOnly) - float(shading == Shading::ShadowCatcher);
    gl::Switch(GL_POLYGON_OFFSET_FILL, away != 0);
    glPolygonOffset(away / 4, 8 * away);
}

}  // namespace

bool IsBlended(const Material& material) {
    // Comes first because a depth-only material may still carry a blending mode, which must not
    // count.
    if (material.shading == Shading::DepthOnly) return false;
    return material.shading == Shading::ShadowCatcher || material.blending == Blending::Transparent ||
           material.blending == Blending::Additive;
}

void Painter::Paint(const DrawItem& item, const Pass& pass, DepthUse depth) {
    const Material& material = *item.material;
    const bool isLit = material.shading == Shading::Lit;
    // Lamps are measured against the mesh's box in world space. Other shadings skip the search and
    // get no lights.
    const auto lights = isLit ? pass.lighting.Reaching(item.mesh->LocalBounds().Transformed(item.toWorld))
                              : Lighting::Selection{};
    // The lights must be chosen before this, as their counts decide the variant.
    const ShaderVariant variant = VariantFor(item, pass, lights);
    gl::Program& program = Prepare(item, variant, pass);
    if (isLit) {
        SetLitSurface(program, material);
        program.Set("lights", lights.values);
    }
    if (variant.hasShadow) {
        const auto& shadow = pass.shadow.value();
        program.Set("worldToShadow", shadow.fromWorld);
        program.Set("shadowDirection", shadow.lightDirection);
        program.Set("shadowTexelWidth", shadow.texelWidth);
    }

    SetBlending(material);
    SetDepthUse(depth);
    SetDepthOffset(material.shading);
    // Without depth use, as in PaintQuad, both sides are drawn.
    gl::Switch(GL_CULL_FACE, depth != DepthUse::None && !material.doubleSided);
    // Fronts are clockwise, and targets are drawn upside down.
    glFrontFace(Mirrors(item.toWorld) ? GL_CW : GL_CCW);
    // The copy is looked up by the mesh's identity and uploads just what has changed since its
    // last draw.
    meshes.Of(item.mesh->Id()).Draw(*item.mesh);
}

void Painter::PaintCaster(const DrawItem& item, const Pass& pass) {
    // A shadow needs depth alone, except for cutouts, whose colour variant supplies the opacity
    // that decides where the holes are.
    ShaderVariant variant{.kind = ShaderKind::Depth};
    if (item.material->blending == Blending::Cutout) variant = ColoredVariant(ShaderKind::Depth, item);
    variant.hasCurtain = pass.curtain.has_value();
    gl::Program& program = Prepare(item, variant, pass);
    if (pass.curtain) {
        program.Set("worldToCurtain", pass.curtain->fromWorld);
        program.Set("eyeAtCurtain", pass.curtain->eye);
    }
    SetDepthUse(DepthUse::TestAndWrite);
    // Either side of a surface can block the light, whatever the material says about being
    // double-sided.
    glDisable(GL_CULL_FACE);
    meshes.Of(item.mesh->Id()).Draw(*item.mesh);
}

void Painter::PaintQuad(Rect area, const Shared<Material>& material, Size targetSize) {
    // Maps from the unit square to clip space, which runs from -1 to 1. An area from (0.5, 0) to
    // (1, 1) has its centre at (0.75, 0.5), which gives an offset of (0.5, 0) and a scale of (1,
    // 2).
    const Matrix toClip = Compose({area.Center() * 2.0f - 1.0f, 0}, {}, {area.Size() * 2.0f, 1});
    Paint({quad, material}, {.toClip = toClip, .eye = -kForward, .targetSize = targetSize}, DepthUse::None);
}

// Dropping copies deletes OpenGL objects, so the context must be current.
void Painter::Sweep() {
    meshes.Sweep();
    textures.Sweep();
}

gl::Program& Painter::Prepare(const DrawItem& item, const ShaderVariant& variant, const Pass& pass) {
    // Has to come first, because setting a uniform acts on the program in use.
    gl::Program& program = shaders.Use(variant);
    program.Set("toClip", pass.toClip * item.toWorld);
    program.Set("toWorld", item.toWorld);
    program.Set("eye", pass.eye);
    // The mesh may have no normals, and depth and unlit variants never ask for them.
    if (variant.hasNormals) program.Set("normalToWorld", NormalMatrix(item.toWorld));
    if (variant.isScreenSpace) program.Set("targetSize", Vector2(pass.targetSize));
    SetBaseColor(program, item, variant);
    return program;
}

void Painter::SetBaseColor(gl::Program& program, const DrawItem& item, const ShaderVariant& variant) {
    const Material& material = *item.material;
    const Color color = Tinted(material.color, item.tint);
    // Lit surfaces are worked out in linear light; the other kinds take the colour as it is
    // stored.
    program.Set("color", variant.kind == ShaderKind::Lit ? ToLinear(color)
                                                         : Vector4(color.r, color.g, color.b, color.a));
    program.Set("uvScaleAndOffset", Vector4(material.uvScale, material.uvOffset));
    program.Set("alphaCutoff", material.alphaCutoff);
    if (variant.hasTexture) Bind(MainTexture(item), gl::Unit::Main);
    // The width of one texel in texture coordinates: 1/512 for a texture 512 wide.
    if (variant.isSideBySide) program.Set("texelWidth", 1.0f / float(MainTexture(item)->Width()));
    if (variant.isVideo) {
        // Both matrices depend on the frame, so they are set anew at each draw.
        const VideoFrame& frame = MainTexture(item).As<VideoTexture>()->Frame();
        program.Set("uprightToFrame", UprightToFrame(frame));
        program.Set("planesToColor", PlanesToColor(frame));
    }
    if (variant.hasMask) {
        Bind(material.mask, gl::Unit::Mask);
        program.Set("maskWeights", MaskWeights(material.maskChannel));
    }
}

void Painter::SetLitSurface(gl::Program& program, const Material& material) {
    program.Set("metallic", material.metallic);
    program.Set("roughness", material.roughness);
    program.Set("normalScale", material.normalScale);
    program.Set("emission", Vector3(ToLinear(material.emission)) * material.emissionStrength);
    // Any of these three may be empty. VariantFor sets its flags from the same textures, so the
    // variant tells the shader which maps are there.
    Bind(material.metallicRoughnessTexture, gl::Unit::MetallicRoughness);
    Bind(material.normalTexture, gl::Unit::Normal);
    Bind(material.emissionTexture, gl::Unit::Emission);
}

void Painter::Bind(const Shared<Texture>& texture, gl::Unit unit) {
    // An empty texture leaves the unit's earlier binding in place.
    if (texture) CopyOf(*texture).Bind(*texture, unit);
}

}  // namespace arshow::passes
