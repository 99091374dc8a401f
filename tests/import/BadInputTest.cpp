/*
 * Checks that a broken model is refused with an error that names the file and the fault, and that
 * odd values do no worse. The tests start from a sound GltfDraft, spoil it in its JSON or its
 * bytes, and import it. FullDraft gives the table of faults something to spoil in each part of the
 * format; the numbers in that table rely on the order in which FullDraft adds accessors and views.
 */
#include "import/GltfDraft.h"

namespace arshow {
namespace {

using BadInputTest = ImportFixture;

/// A file that uses one of everything. Accessors: 1 indices, 2 times, 3 translations, 4 not a number.
GltfDraft FullDraft() {
    // The draft comes with accessor 0, three positions, so the ones added here count from 1.
    // Another order would make the cases below point at the wrong data.
    GltfDraft draft;
    draft.Primitive()["indices"] = draft.AddAccessor<std::uint8_t>("SCALAR", {0, 1, 2});
    draft.AddAccessor("SCALAR", {0, 1});
    draft.AddAccessor("VEC3", {0, 0, 0, 1, 1, 1});
    // Nothing refers to these three vertices, so the draft still imports until a case makes them
    // the positions.
    draft.AddAccessor("VEC3", std::vector<float>(9, NAN));
    draft.Primitive()["material"] = 0;
    draft.json["materials"][0]["emissiveTexture"]["index"] = draft.AddTexture(FilledPicture({1, 1}, kRed));
    // Accessor 2 has two times and accessor 3 two translations, one for each time.
    draft.Set("/animations/0", R"({"samplers": [{"input": 2, "output": 3}],
        "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]})");
    return draft;
}

TEST_F(BadInputTest, EachFaultIsNamed) {
    // Pointer, new value as JSON, and part of the message. The offset 18446744073709551612 is 4
    // short of 2^64: adding the 36 bytes of the positions wraps round to 32, which a careless sum
    // would accept. Positions from accessor 3 are two vertices, while the indices still name
    // vertex 2. The sparse index read at byte 2 of view 1 is also 2, beyond the two elements of
    // accessor 3.
    const std::array<const char*, 3> cases[] = {
        {"/asset/version", R"("1.0")", "not glTF 2.0"},
        {"/extensionsRequired", R"(["KHR_texture_basisu"])", "requires the extension KHR_texture_basisu"},
        {"/extensionsRequired", "7", "not laid out as glTF"},
        {"/scene", "3", "no scene 3"},
        {"/scenes/0/nodes", "[0, 0]", "twice"},
        {"/scenes/0/nodes", "[-2]", "no node -2"},
        {"/nodes/0/children", "[0]", "cycle"},
        {"/nodes", R"([{"children": [1]}, {"children": [2]}, {"children": [1]}])", "two parents"},
        {"/nodes/0/children", "[9]", "no node 9"},
        {"/nodes/0/mesh", "1", "no mesh 1"},
        {"/nodes/0/skin", "0", "no skin 0"},
        {"/skins", R"([{"joints": [0, 7]}])", "joints of skin 0 name node 7"},
        {"/nodes/0/scale", "[1, 1]", "wrong count"},
        {"/nodes/0/translation", "[1e300, 0, 0]", "too large"},
        {"/meshes/0/primitives/0/attributes", "3", "malformed primitive"},
        {"/meshes/0/primitives/0/attributes/POSITION", "77", "no accessor 77"},
        {"/meshes/0/primitives/0/attributes/POSITION", "4", "not finite"},
        {"/meshes/0/primitives/0/attributes/POSITION", "3", "vertex index is out of range"},
        {"/meshes/0/primitives/0/attributes/NORMAL", "3", "fewer elements"},
        {"/meshes/0/primitives/0/attributes/NORMAL", "2", "does not fit"},
        {"/meshes/0/primitives/0/material", "1", "no material 1"},
        {"/accessors/0/count", "4", "beyond its buffer view"},
        {"/accessors/0/byteOffset", "18446744073709551612", "beyond its buffer view"},
        {"/accessors/0", R"({"type": "VEC3", "componentType": 5126, "count": 4000000000})", "too large"},
        {"/accessors/3/sparse", R"({"count": 1, "values": {"bufferView": 0},
            "indices": {"bufferView": 1, "byteOffset": 2, "componentType": 5121}})",
         "sparse index"},
        {"/accessors/0/sparse", R"({"count": 3, "values": {"bufferView": 0, "byteOffset": -4},
            "indices": {"bufferView": 1, "componentType": 5121}})",
         "beyond its buffer view"},
        {"/bufferViews/0/buffer", "1", "no buffer 1"},
        {"/bufferViews/5/byteLength", "99999", "view 5 reaches beyond"},
        {"/buffers/0/byteLength", "1e12", "fewer than the 1000000000000 that its byteLength claims"},
        {"/images/0/bufferView", "0", "image 0"},
        {"/images/0", R"({"uri": "lost.png"})", "lost.png"},
        {"/images/0", R"({"uri": "%2e%2e/secret.png"})", "leads out of"},
        {"/buffers/0/uri", R"("/etc/passwd")", "leads out of"},
        {"/buffers/0/uri", R"("data:;base64,!!")", "base64"},
        {"/textures/0/sampler", "0", "no sampler 0"},
        {"/animations/0/channels/0/sampler", "1", "no animation sampler 1"},
        {"/animations/0/samplers/0/output", "0", "one value for each"}};
    // The draft has to import unspoiled, or the cases could fail for a reason of its own.
    ASSERT_NO_THROW(Import(FullDraft()));
    for (const auto& [pointer, value, fault] : cases) {
        // Built afresh for each case, so that one fault does not hide another.
        const GltfDraft draft = FullDraft().Set(pointer, value);
        EXPECT_THAT([&] { Import(draft); }, testing::AllOf(FailsWith("model.glb"), FailsWith(fault)))
            << pointer;
    }
}

TEST_F(BadInputTest, DepthIsBounded) {
    GltfDraft chain;
    // Node 0 holds node 1 and so on to node 1999, which holds node 2000. That last node is added
    // below, so that depth is the only fault and not a missing child.
    for (int node = 0; node < 2000; ++node) chain.json["nodes"][node]["children"] = {node + 1};
    chain.json["nodes"].push_back(Json::object());
    EXPECT_THAT([&] { Import(chain); }, FailsWith("nested deeper"));
    // The JSON itself is nested here; a parser that recurses without a limit could run out of
    // stack.
    EXPECT_THAT([&] { Import(AsBytes(std::string(100000, '['))); }, FailsWith("nested deeper"));
}

TEST_F(BadInputTest, ChunksMustLieWithinTheFile) {
    const GltfDraft draft;
    const Bytes whole = draft.AsBinary();
    // The lengths in a binary glTF file: the whole file's at byte 8, the first chunk's at 12, and
    // the last chunk's in the eight bytes before its data.
    for (const std::size_t lengthAt :
         {std::size_t(8), std::size_t(12), whole.size() - draft.buffer.size() - 8}) {
        Bytes damaged = whole;
        // Lengths are little-endian, so one more in the second byte claims 256 bytes that are not
        // there.
        ++damaged[lengthAt + 1];
        EXPECT_THAT([&] { Import(damaged); }, FailsWith("cut short")) << lengthAt;
    }
    // Ten bytes do not even hold the header of twelve.
    EXPECT_THAT([&] { Import(ByteView(whole).first(10)); }, FailsWith("cut short"));
}

TEST_F(BadInputTest, AnyOddValueAnywhereImportsOrIsRefused) {
    const GltfDraft sound = FullDraft();
    // Flattening gives a JSON pointer for each value that is not itself a filled object or list.
    const Json places = sound.json.flatten();
    for (const auto& place : places.items()) {
        for (const char* value : {"-1", "2147483647", "null", "{}"}) {
            // Success and an Error are both fine here; an exception of another type escapes and
            // fails the test.
            try {
                Import(GltfDraft(sound).Set(place.key(), value));
            } catch (const Error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("model.glb"));
            }
        }
    }
    Pass(0.1f);
}

}  // namespace
}  // namespace arshow
