#pragma once

#include "render/DrawList.h"
#include "render/gl/Copies.h"
#include "render/gl/MeshCopy.h"
#include "render/gl/TextureCopy.h"
#include "render/passes/Lighting.h"

namespace arshow::passes {

/// The shadow map that is bound, as the surfaces that it falls on read it.
struct Shadow {
    /// From the world into the light's clip space, and into the map's unit cube.
    Matrix toClip;
    Matrix fromWorld;
    Vector3 lightDirection;
    /// The width of a texel in the world.
    float texelWidth = 0;
    bool isSoft = false;
    Size size;
};

/// A flat depth-only surface. What it hides from the eye casts no shadow either.
struct Curtain {
    /// Into the space in which it spans -1 to 1 in x and y, at z = 0.
    Matrix fromWorld;
    Vector3 eye;  ///< In that space.
};

/// What all the items of one pass share.
struct Pass {
    /// From the world into clip space, with y up.
    Matrix toClip;
    Vector3 eye;
    Size targetSize;
    Lighting lighting;
    std::optional<Shadow> shadow;
    std::optional<Curtain> curtain;
};

/// How an item meets the depth buffer.
enum class DepthUse {
    /// Not at all: it is drawn over what is there, whichever way it faces.
    None,
    Test,
    TestAndWrite,
};

/// Draws single items into the bound frame buffer, and keeps the card's copies of what they are made of.
class Painter {
public:
    void Paint(const DrawItem& item, const Pass& pass, DepthUse depth);
    /// Only its depth, from both sides.
    void PaintCaster(const DrawItem& item, const Pass& pass);
    /// Covers a part of the target, given in the unit square.
    void PaintQuad(Rect area, const Shared<Material>& material, Size targetSize);

    gl::TextureCopy& CopyOf(const Texture& texture) { return textures.Of(texture.Id()); }
    /// Frees the copies of resources that are gone.
    void Sweep();
    void NextFrame() { shaders.NextFrame(); }
    void ForgetUnusedPrograms() { shaders.ForgetUnused(); }

private:
    gl::Program& Prepare(const DrawItem& item, const ShaderVariant& variant, const Pass& pass);
    void SetBaseColor(gl::Program& program, const DrawItem& item, const ShaderVariant& variant);
    void SetLitSurface(gl::Program& program, const Material& material);
    void Bind(const Shared<Texture>& texture, gl::Unit unit);

    Shaders shaders;
    gl::Copies<gl::MeshCopy> meshes;
    gl::Copies<gl::TextureCopy> textures;
    Shared<Mesh> quad = PrimitiveMesh(Primitive::Quad);
};

/// Whether a material is mixed with what lies behind it.
bool IsBlended(const Material& material);

}  // namespace arshow::passes
