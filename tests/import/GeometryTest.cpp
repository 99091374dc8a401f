/*
 * Imports small glTF files built in memory and compares the mesh data and node placements with
 * values worked out by hand. The draft's accessor 0 and buffer view 0 hold its first triangle, so
 * what a test adds counts from index 1. Expected values are in the engine's space, where z is
 * negated; as that mirrors the shape, the winding is reversed too.
 */
#include "import/GltfDraft.h"

namespace arshow {
namespace {

using testing::Each;
using testing::ElementsAre;

using GeometryTest = ImportFixture;

const std::vector<Vector3> kTriangle = {{0, 0, -1}, {0, 1, -1}, {1, 0, -1}};

TEST_F(GeometryTest, ReadsTextAndBinaryByContent) {
    const GltfDraft draft;
    // Both go in under the name model.glb, so only the bytes can tell text from binary.
    for (const auto& model : {Import(draft.AsBinary()), Import(AsBytes(draft.AsText()))}) {
        const MeshData& data = model->Child<MeshRenderer>("Body")->mesh->Data();
        EXPECT_EQ(data.positions, kTriangle);
        EXPECT_THAT(data.normals, ElementsAre(-kForward, -kForward, -kForward));
    }
}

TEST_F(GeometryTest, FindsFilesBesideItByEncodedNames) {
    GltfDraft draft;
    // Here %20 stands for a space and %E6%A8%A1 for 模, while + stays as it is.
    draft.Set("/buffers/0/uri", R"("../data/a%20b+c%E6%A8%A1.bin")");
    folder.Write("data/a b+c模.bin", draft.buffer);
    folder.Write("models/model.gltf", draft.AsText());
    const auto model = Instantiate(R"({"model": "models/model.gltf"})");
    EXPECT_EQ(model->Child<MeshRenderer>("Body")->mesh->Data().positions, kTriangle);
}

TEST_F(GeometryTest, EveryTriangleModeFacesFront) {
    // The second triangle of a strip is turned round: 0, 1, 3, 2 gives (0, 1, 3) and (3, 1, 2).
    // Without that turn its normal would point backwards.
    const std::pair<int, std::vector<std::uint8_t>> cases[] = {
        {4, {0, 1, 2, 0, 2, 3}}, {5, {0, 1, 3, 2}}, {6, {0, 1, 2, 3}}};
    for (const auto& [mode, indices] : cases) {
        GltfDraft draft;
        draft.Primitive() = {
            {"attributes", {{"POSITION", draft.AddAccessor("VEC3", {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0})}}},
            {"indices", draft.AddAccessor("SCALAR", indices)},
            {"mode", mode}};
        const MeshData data = ImportMesh(draft);
        EXPECT_EQ(data.indices.size(), 6u) << mode;
        EXPECT_THAT(data.normals, Each(-kForward)) << mode;
    }
}

TEST_F(GeometryTest, ReadsInterleavedAndNormalisedAccessorsAndKeepsOnlyUsedVertices) {
    GltfDraft draft;
    // Six floats a vertex, position then normal. No index uses vertex 0 at (9, 9, 9), so it must
    // vanish, and normals of length 2 must become unit vectors.
    const int both =
        draft.AddAccessor("VEC3", {9, 9, 9, 1, 0, 0, 0, 0, 1, 0, 0, 2, 1, 0, 1, 0, 0, 2, 0, 1, 1, 0, 0, 2});
    draft.json["bufferViews"][1]["byteStride"] = 24;
    // AddAccessor counted 24 / 3 = 8 vectors, but a stride of 24 bytes leaves 4 vertices.
    draft.json["accessors"][both]["count"] = 4;
    draft.json["accessors"].push_back(draft.json["accessors"][both]);
    draft.json["accessors"][both + 1]["byteOffset"] = 12;
    draft.Primitive()["attributes"] = {
        {"POSITION", both},
        {"NORMAL", both + 1},
        {"TEXCOORD_0", draft.AddAccessor<std::int16_t>("VEC2", {0, 0, -32768, 32767, 0, 0, 0, 0}, true)},
        {"COLOR_0", draft.AddAccessor("VEC3", std::vector<std::uint8_t>(12, 51), true)}};
    draft.Primitive()["indices"] = draft.AddAccessor<std::uint16_t>("SCALAR", {1, 2, 3});

    const MeshData data = ImportMesh(draft);
    EXPECT_THAT(data.positions, ElementsAre(kTriangle[0], kTriangle[2], kTriangle[1]));
    EXPECT_THAT(data.indices, ElementsAre(0, 2, 1));
    EXPECT_THAT(data.normals, Each(-kForward));
    // -32768 / 32767 is clamped to -1; 32767 becomes 1, then 0 as v is flipped. A colour byte
    // gives 51 / 255 = 0.2.
    EXPECT_EQ(data.uvs[0], Vector2(-1, 0));
    EXPECT_EQ(data.colors[0], Vector4(0.2f, 0.2f, 0.2f, 1));
}

TEST_F(GeometryTest, ReadsSparseAccessorsWithOrWithoutABase) {
    GltfDraft draft;
    // Only the views of these two accessors matter: view 1 names element 1 as replaced, view 2
    // holds its new value. Reversing the winding then puts it last.
    draft.AddAccessor<std::uint8_t>("SCALAR", {1});
    draft.AddAccessor("VEC3", {5, 6, 7});
    draft.Set(
        "/accessors/0/sparse",
        R"({"count": 1, "indices": {"bufferView": 1, "componentType": 5121}, "values": {"bufferView": 2}})");
    EXPECT_THAT(ImportMesh(draft).positions, ElementsAre(kTriangle[0], kTriangle[1], Vector3(5, 6, -7)));
    draft.json["accessors"][0].erase("bufferView");
    EXPECT_THAT(ImportMesh(draft).positions, ElementsAre(Vector3(), Vector3(), Vector3(5, 6, -7)));
}

TEST_F(GeometryTest, PlacesNodes) {
    // Where the node puts glTF's point (1, 2, 3), in glTF's space.
    const std::pair<const char*, Vector3> cases[] = {
        {R"({"translation": [1, 0, 1], "rotation": [0, 0.707107, 0, 0.707107], "scale": [2, 1, 1]})",
         {4, 2, -1}},
        {R"({"rotation": [1, 0, 0, 1]})", {1, -3, 2}},
        {R"({"matrix": [0, 0, -2, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1]})", {4, 2, -1}},
        {R"({"matrix": [0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]})", {2, 1, 3}},
        {R"({"matrix": [0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1]})", {-2, 1, 0}},
        {R"({"matrix": [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 1]})", {0, 0, 5}}};
    // In the first case scaling gives (2, 2, 3), the quarter turn about y (3, 2, -2) and the shift
    // (4, 2, -1). These nodes have no name, so they are found by index.
    for (const auto& [node, expected] : cases) {
        const auto object = Import(GltfDraft().Set("/nodes/0", node))->Child("Node0");
        EXPECT_THAT(object->PointToWorld({1, 2, -3}), IsCloseTo(expected * Vector3(1, 1, -1))) << node;
    }
}

TEST_F(GeometryTest, NodesShareAMeshOfSeveralPrimitivesEvenWithoutAScene) {
    GltfDraft draft;
    draft.json.erase("scenes");
    draft.Set("/nodes/1", R"({"name": "Twin", "mesh": 0})");
    // Mode 1 means lines, which get no renderer, so three primitives leave two.
    draft.Set("/meshes/0/primitives/1", R"({"attributes": {"POSITION": 0}, "mode": 1})");
    draft.Set("/meshes/0/primitives/2", R"({"attributes": {"POSITION": 0}, "material": 0})");
    draft.Set("/materials/0", R"({"name": "Paint"})");
    const auto model = Import(draft);
    const auto renderers = model->Child("Twin")->FindAll<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 2u);
    EXPECT_EQ(renderers[0]->mesh, model->Child<MeshRenderer>("Body")->mesh);
    EXPECT_EQ(renderers[1]->material->name, "Paint");
}

}  // namespace
}  // namespace arshow
