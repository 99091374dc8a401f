#pragma once

#include <compare>
#include <map>

#include "render/gl/Program.h"

namespace arshow::passes {

enum class ShaderKind { Unlit, Lit, Catcher, Depth };

/// What a program has to be able to do. The shaders see each member as a constant of the same name, so a
/// surface pays only for what it uses.
struct ShaderVariant {
    ShaderKind kind = ShaderKind::Unlit;

    bool hasColors = false;
    bool hasNormals = false;
    bool hasTexture = false;
    bool isVideo = false;
    bool isSideBySide = false;
    bool isScreenSpace = false;
    bool isDistanceField = false;
    bool hasMask = false;
    bool isCutout = false;
    bool isBlended = false;

    bool hasMetallicRoughness = false;
    bool hasNormalMap = false;
    bool hasEmissionMap = false;
    int sunCount = 0;
    int lampCount = 0;
    bool hasShadow = false;
    bool isShadowSoft = false;
    bool hasCurtain = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// The programs made of resources/shaders/, each compiled when it is first needed.
class Shaders {
public:
    gl::Program& Use(const ShaderVariant& variant);

private:
    std::map<ShaderVariant, gl::Program> programs;
};

}  // namespace arshow::passes
