/*
 * Checks that reading a template adds up the memory of everything it names and stops once the
 * budget of 1 MB is passed. Files of known size are written to a temporary folder, and each case
 * wraps one kind of resource in a root template, first once and then often enough to go over.
 */
#include <fmt/format.h>

#include "device/Room.h"
#include "engine/Engine.h"
#include "media/Pictures.h"
#include "scene/Template.h"
#include "scene/TemplateReader.h"
#include "support/LogCatcher.h"
#include "support/MediaFiles.h"
#include "support/TempFolder.h"

namespace arshow {
namespace {

// Fills the gap in the child with "", "./", "././" and so on, giving flat.png, ./flat.png,
// ././flat.png. A child without a gap is simply repeated, since fmt ignores spare arguments.
// Formatting also turns each doubled brace into a single one.
std::string Repeated(const std::string& child, int times) {
    std::vector<std::string> children;
    // Each spelling of a name is a resource of its own.
    for (std::string here; std::ssize(children) < times; here += "./") {
        children.push_back(fmt::format(fmt::runtime(child), here));
    }
    return fmt::format(R"({{"children": [{}]}})", fmt::join(children, ", "));
}

TEST(MemoryBudget, SumsAllThatATemplateNames) {
    const Room device(60);
    const Engine engine({.graphics = {.screen = {8, 8}}, .sound = SoundOutput::Loopback});
    const TempFolder folder;
    folder.Write("flat.png", EncodePng(Picture({256, 256}, PixelFormat::Rgb)));
    MakeTone(folder.Path("tone.ogg"), 1.5f);
    folder.Write("film.mp4", std::string(200'000, 'x'));
    // The accessor names no buffer, so a file of a few hundred bytes asks for 6000 points. Ten
    // such files are tiny, and the case holds only if the points are counted.
    folder.Write("zeros.gltf",
                 R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
        "accessors": [{"type": "VEC3", "componentType": 5126, "count": 6000}]})");
    folder.Write("named.json", fmt::format(R"({{"name": "{}"}})", std::string(20'000, 'x')));

    // The number is how many copies must go over 1,048,576 bytes. Six films of 200,000 bytes make
    // 1,200,000, while five would make only 1,000,000.
    const std::pair<std::string, int> cases[] = {
        {R"({{"components": [{{"type": "SpriteRenderer", "sprite": "{}flat.png"}}]}})", 5},
        {R"({{"components": [{{"type": "SpriteRenderer", "sprite": {{"texture": {{"size": [200, 200]}}}}}}]}})",
         5},
        {R"({{"components": [{{"type": "AudioSource", "clip": "{}tone.ogg"}}]}})", 5},
        {R"({{"components": [{{"type": "VideoPlayer", "clip": "{}film.mp4"}}]}})", 6},
        {R"({{"model": "{}zeros.gltf"}})", 10},
        {R"({{"template": "named.json"}})", 30},
    };
    const auto read = [&](const std::string& json) {
        folder.Write("root.json", json);
        const auto files = OpenFolder(folder.Path());
        // A new budget for each read, so that one case does not use up the next one's share.
        TemplateReader(*files, MemoryBudget(1 << 20)).LoadFile<Template>("root.json");
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.first);
        // A single copy must load, which shows that the case itself is readable before its size is
        // put to the test.
        EXPECT_NO_THROW(read(Repeated(row.first, 1)));
        EXPECT_THAT([&] { read(Repeated(row.first, row.second)); }, FailsWith("more than 1 MB"));
    }
}

}  // namespace
}  // namespace arshow
