/*
 * Puts together the GLSL source for a ShaderVariant and keeps the compiled programs for reuse. Use
 * looks a variant up in the map; on a miss it makes room, joins a preamble of constants with the
 * shader files of both stages, and compiles them. The frame number stamped into an entry at each
 * use tells MakeRoom and ForgetUnused which programs may go.
 */
#include "render/passes/Shaders.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/FileSource.h"
#include "render/gl/TextureCopy.h"

namespace arshow::passes {
namespace {

/// Far more than a frame needs. A program takes most of a megabyte in a software renderer.
constexpr std::size_t kMostPrograms = 32;

/// In the order of gl::Unit.
constexpr const char* kSamplers[] = {"mainTexture",          "chromaBlue", "chromaRed",   "maskTexture",
                                     "metallicRoughnessMap", "normalMap",  "emissionMap", "shadowMap"};
// A name's index is the texture unit that Use gives it. The check covers only the count, so the
// order has to be kept by hand.
static_assert(std::size(kSamplers) == static_cast<std::size_t>(gl::Unit::Spare));

// The files are joined in this order, and GLSL wants a function declared before it is called, so
// the helpers precede the .frag file.
std::vector<const char*> FragmentFiles(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Lit:
            return {"texturing.glsl", "normals.glsl", "shadow.glsl", "lighting.glsl", "lit.frag"};
        case ShaderKind::Catcher:
            return {"normals.glsl", "shadow.glsl", "catcher.frag"};
        case ShaderKind::Depth:
            return {"texturing.glsl", "depth.frag"};
        case ShaderKind::Unlit:
            break;
    }
    return {"texturing.glsl", "unlit.frag"};
}

// A member added to ShaderVariant has to be listed here too, or two variants that differ only in
// it would compile the same source twice.
std::string Preamble(const ShaderVariant& variant) {
    const std::pair<const char*, bool> switches[] = {{"isLit", variant.kind == ShaderKind::Lit},
                                                     {"hasColors", variant.hasColors},
                                                     {"hasNormals", variant.hasNormals},
                                                     {"hasTexture", variant.hasTexture},
                                                     {"isVideo", variant.isVideo},
                                                     {"isSideBySide", variant.isSideBySide},
                                                     {"isScreenSpace", variant.isScreenSpace},
                                                     {"isDistanceField", variant.isDistanceField},
                                                     {"hasMask", variant.hasMask},
                                                     {"isCutout", variant.isCutout},
                                                     {"isBlended", variant.isBlended},
                                                     {"hasMetallicRoughness", variant.hasMetallicRoughness},
                                                     {"hasNormalMap", variant.hasNormalMap},
                                                     {"hasEmissionMap", variant.hasEmissionMap},
                                                     {"hasShadow", variant.hasShadow},
                                                     {"isShadowSoft", variant.isShadowSoft},
                                                     {"hasCurtain", variant.hasCurtain}};
    std::string text = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
    for (const auto& [name, isOn] : switches) text += fmt::format("const bool {} = {};\n", name, isOn);
    return text + fmt::format("const int sunCount = {};\nconst int lampCount = {};\n", variant.sunCount,
                              variant.lampCount);
}

std::string Source(const ShaderVariant& variant, std::vector<const char*> files) {
    files.insert(files.begin(), "color.glsl");
    std::string source = Preamble(variant);
    for (const char* file : files) source += AsText(BuiltInFiles()->Read(std::string("shaders/") + file));
    return source;
}

}  // namespace

gl::Program& Shaders::Use(const ShaderVariant& variant) {
    auto known = programs.find(variant);
    const bool isNew = known == programs.end();
    if (isNew) {
        // Has to come before the insertion: a new entry starts with lastFrame 0 and could be
        // picked as the oldest at once.
        MakeRoom();
        const std::string vertex = Source(variant, {"surface.vert"});
        const std::string fragment = Source(variant, FragmentFiles(variant.kind));
        known = programs.try_emplace(variant, vertex, fragment).first;
    }
    Entry& entry = known->second;
    entry.lastFrame = frame;
    entry.program.Use();
    // OpenGL keeps uniform values with their program, so the sampler units are set just once,
    // after the first Use.
    if (isNew) {
        for (int unit = 0; unit < std::ssize(kSamplers); ++unit) entry.program.Set(kSamplers[unit], unit);
    }
    return entry.program;
}

void Shaders::ForgetUnused() {
    // Goes by the current frame number, so a call right after NextFrame, before any Use, would
    // drop every program.
    std::erase_if(programs, [this](const auto& each) { return each.second.lastFrame != frame; });
}

void Shaders::MakeRoom() {
    // Leaves at most 31 entries, so that the new one makes 32. If even the oldest belongs to this
    // frame, the map grows past the limit instead, and a later miss shrinks it again.
    while (programs.size() >= kMostPrograms) {
        const auto oldest =
            std::ranges::min_element(programs, {}, [](const auto& each) { return each.second.lastFrame; });
        if (oldest->second.lastFrame == frame) return;
        programs.erase(oldest);
    }
}

}  // namespace arshow::passes
