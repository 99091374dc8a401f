#pragma once

#include <compare>
#include <cstdint>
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

/// The programs made of resources/shaders/, each compiled when it is first needed. Over many routes the
/// combinations have no end, so once there are many, those unused for longest make way.
class Shaders {
public:
    gl::Program& Use(const ShaderVariant& variant);
    /// The programs of the frame that begins are kept, however many it needs.
    void NextFrame() { ++frame; }
    /// Drops the programs that the last frame did not use.
    void ForgetUnused();

private:
    struct Entry {
        Entry(const std::string& vertex, const std::string& fragment) : program(vertex, fragment) {}

        gl::Program program;
        std::uint64_t lastFrame = 0;
    };

    void MakeRoom();

    std::map<ShaderVariant, Entry> programs;
    std::uint64_t frame = 0;
};

}  // namespace arshow::passes
