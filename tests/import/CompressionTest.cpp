/*
 * Checks that meshes packed by meshoptimizer or Draco import like their plain form, and that
 * broken packing is refused. One Sheet supplies the geometry, and PlainDraft, MeshoptDraft and
 * DracoDraft wrap it in three kinds of file. The first test compares what they import as; the
 * others spoil the packed drafts by value or by byte. The builders and the fault table count on
 * the order of adding: view 0 and accessor 0 come with the draft, so the sheet's own start at 1.
 */
#include <draco/compression/encode.h>
#include <meshoptimizer.h>

#include "import/GltfDraft.h"

namespace arshow {
namespace {

using CompressionTest = ImportFixture;

/// A bent sheet of 5 by 5 vertices, with a normal and texture coordinates at each.
struct Sheet {
    // Five to a side gives 25 vertices, and 4 by 4 cells of two triangles give 32 triangles or 96
    // indices.
    static constexpr int kSide = 5;

    Sheet() {
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                const float x = float(column) / (kSide - 1), y = float(row) / (kSide - 1);
                // The sheet's height is x * x / 2, whose slope is x, so (-x, 0, 1) stands upright
                // on it. At x = 1 the height is 0.5 and the normal leans by 45 degrees.
                const Vector3 normal = Normalized(Vector3(-x, 0, 1));
                positions.insert(positions.end(), {x, y, x * x / 2});
                normals.insert(normals.end(), {normal.x, normal.y, normal.z});
                uvs.insert(uvs.end(), {x, 1 - y});
            }
        }
        for (int row = 0; row + 1 < kSide; ++row) {
            for (int column = 0; column + 1 < kSide; ++column) {
                // The lower left vertex of a cell. Corner 0 gives the triangles 0, 1, 5 and 1, 6,
                // 5, both counterclockwise seen from the side that the normals face.
                const auto corner = std::uint16_t(row * kSide + column);
                indices.insert(indices.end(),
                               {corner, std::uint16_t(corner + 1), std::uint16_t(corner + kSide),
                                std::uint16_t(corner + 1), std::uint16_t(corner + kSide + 1),
                                std::uint16_t(corner + kSide)});
            }
        }
    }

    std::size_t Count() const { return positions.size() / 3; }

    std::vector<float> positions, normals, uvs;
    std::vector<std::uint16_t> indices;
};

/// The sheet's accessors, named as a primitive names them; they lie in buffer views of their own.
Json PlainAccessors(GltfDraft& draft, const Sheet& sheet) {
    // Braces are evaluated from left to right, so positions, normals and texture coordinates
    // become accessors 1, 2 and 3.
    return {{"POSITION", draft.AddAccessor("VEC3", sheet.positions)},
            {"NORMAL", draft.AddAccessor("VEC3", sheet.normals)},
            {"TEXCOORD_0", draft.AddAccessor("VEC2", sheet.uvs)}};
}

GltfDraft PlainDraft(const Sheet& sheet) {
    GltfDraft draft;
    // The attributes stand first, so the indices become accessor 4.
    draft.Primitive() = {{"attributes", PlainAccessors(draft, sheet)},
                         {"indices", draft.AddAccessor<std::uint16_t>("SCALAR", sheet.indices)}};
    return draft;
}

void Require(GltfDraft& draft, const char* extension) {
    // glTF wants a required extension listed among the used ones too. The first push_back turns a
    // missing member into a list.
    draft.json["extensionsUsed"].push_back(extension);
    draft.json["extensionsRequired"].push_back(extension);
}

/// Turns a buffer view into one whose bytes are packed into buffer 0, and which stands in buffer 1.
void PackView(GltfDraft& draft, int view, const Bytes& packed, const Json& how) {
    Json& entry = draft.json["bufferViews"][view];
    // The length before packing, which the view keeps and the fallback buffer has to account for.
    const std::size_t length = entry["byteLength"];
    Json extension = how;
    extension["buffer"] = 0;
    extension["byteLength"] = packed.size();
    // Read before the packed bytes are appended, so it is the place where they will begin.
    extension["byteOffset"] = draft.buffer.size();
    draft.buffer.insert(draft.buffer.end(), packed.begin(), packed.end());
    // Rounded up to a multiple of four, 13 to 16 for example, so that what is packed next starts
    // aligned.
    draft.buffer.resize((draft.buffer.size() + 3) / 4 * 4);
    draft.json["buffers"][0]["byteLength"] = draft.buffer.size();
    entry["buffer"] = 1;
    entry["extensions"]["EXT_meshopt_compression"] = extension;
    Json& fallback = draft.json["buffers"][1];
    // Adds up the unpacked lengths of the views moved here: 300 after the positions, 500 after the
    // texture coordinates. The right side is evaluated first, so on the first call the buffer is
    // still null and counts as 0.
    fallback["byteLength"] = (fallback.is_object() ? fallback["byteLength"].get<std::size_t>() : 0) + length;
    // Marks the buffer as one without data of its own: its views are to be filled by unpacking.
    fallback["extensions"]["EXT_meshopt_compression"]["fallback"] = true;
}

Bytes EncodeVertices(const void* vertices, std::size_t count, std::size_t size) {
    // The bound is the worst case. The encoder returns the size it really used, and the buffer
    // shrinks to that. A vertex has to take a multiple of four bytes, as the 12, 8 and 4 used here
    // do.
    Bytes packed(meshopt_encodeVertexBufferBound(count, size));
    packed.resize(meshopt_encodeVertexBuffer(packed.data(), packed.size(), vertices, count, size));
    return packed;
}

/// The sheet with each view packed as the extension allows: the normals as eight-bit octahedral vectors.
GltfDraft MeshoptDraft(const Sheet& sheet) {
    GltfDraft draft;
    const std::size_t count = sheet.Count();
    // The filter's encoder reads four floats for each vector, so each normal gets a fourth of 0.
    std::vector<float> spread;
    for (std::size_t vertex = 0; vertex < count; ++vertex) {
        const auto normal = sheet.normals.begin() + std::ptrdiff_t(vertex * 3);
        spread.insert(spread.end(), normal, normal + 3);
        spread.push_back(0);
    }
    std::vector<std::int8_t> octahedral(count * 4);
    // Writes four bytes a vector, with eight bits for each component.
    meshopt_encodeFilterOct(octahedral.data(), count, 4, 8, spread.data());

    // The octahedral normals are added as VEC4, so that all four bytes of each get into view 2.
    const Json attributes = {{"POSITION", draft.AddAccessor("VEC3", sheet.positions)},
                             {"NORMAL", draft.AddAccessor<std::int8_t>("VEC4", octahedral, true)},
                             {"TEXCOORD_0", draft.AddAccessor("VEC2", sheet.uvs)}};
    const int indices = draft.AddAccessor<std::uint16_t>("SCALAR", sheet.indices);
    // A normal has to be a VEC3 in glTF. The data stays as it is, and the fourth byte becomes
    // padding between the vectors.
    draft.json["accessors"][attributes["NORMAL"].get<int>()]["type"] = "VEC3";
    draft.Primitive() = {{"attributes", attributes}, {"indices", indices}};

    const std::pair<const std::vector<float>*, std::size_t> plain[] = {{&sheet.positions, 12},
                                                                       {&sheet.uvs, 8}};
    for (const auto& [numbers, stride] : plain) {
        // Positions are view 1 and texture coordinates view 3. View 2 lies between them and is
        // packed below, since it needs a filter.
        const int view = 1 + (numbers == &sheet.positions ? 0 : 2);
        draft.json["bufferViews"][view]["byteStride"] = stride;
        PackView(draft, view, EncodeVertices(numbers->data(), count, stride),
                 {{"byteStride", stride}, {"count", count}, {"mode", "ATTRIBUTES"}});
    }
    // Without a stride, vectors of three bytes would be read three apart and slip out of step
    // after the first.
    draft.json["bufferViews"][2]["byteStride"] = 4;
    PackView(draft, 2, EncodeVertices(octahedral.data(), count, 4),
             {{"byteStride", 4}, {"count", count}, {"mode", "ATTRIBUTES"}, {"filter", "OCTAHEDRAL"}});

    Bytes packedIndices(meshopt_encodeIndexBufferBound(sheet.indices.size(), count));
    // This encoder works on whole triangles and may turn one round to start at another corner,
    // which is why the test compares indices through LeastCornerFirst.
    packedIndices.resize(meshopt_encodeIndexBuffer(packedIndices.data(), packedIndices.size(),
                                                   sheet.indices.data(), sheet.indices.size()));
    // The indices are view 4, and the stride of 2 is the size of one of them.
    PackView(draft, 4, packedIndices,
             {{"byteStride", 2}, {"count", sheet.indices.size()}, {"mode", "TRIANGLES"}});
    Require(draft, "EXT_meshopt_compression");
    return draft;
}

Bytes EncodeDraco(const Sheet& sheet) {
    draco::Mesh mesh;
    mesh.set_num_points(std::uint32_t(sheet.Count()));
    const std::pair<draco::GeometryAttribute::Type, const std::vector<float>*> lists[] = {
        {draco::GeometryAttribute::POSITION, &sheet.positions},
        {draco::GeometryAttribute::NORMAL, &sheet.normals},
        {draco::GeometryAttribute::TEX_COORD, &sheet.uvs}};
    for (const auto& [type, numbers] : lists) {
        // The numbers for each vertex: 75 / 25 is 3 for positions and normals, 50 / 25 is 2 for
        // texture coordinates.
        const auto width = std::int8_t(numbers->size() / sheet.Count());
        draco::GeometryAttribute attribute;
        attribute.Init(type, nullptr, width, draco::DT_FLOAT32, false, std::int64_t{width} * 4, 0);
        // The mapping is the identity, so point n uses value n of each list and the vertices need
        // no table of their own. The attribute was described without a buffer; the mesh's own copy
        // holds the values.
        draco::PointAttribute* added = mesh.attribute(mesh.AddAttribute(attribute, true, sheet.Count()));
        for (std::size_t point = 0; point < sheet.Count(); ++point) {
            added->SetAttributeValue(draco::AttributeValueIndex(std::uint32_t(point)),
                                     &(*numbers)[point * width]);
        }
    }
    for (std::size_t at = 0; at < sheet.indices.size(); at += 3) {
        mesh.AddFace({draco::PointIndex(sheet.indices[at]), draco::PointIndex(sheet.indices[at + 1]),
                      draco::PointIndex(sheet.indices[at + 2])});
    }
    draco::Encoder encoder;
    // Only the positions are set to be rounded. They span 1 at most, so 14 bits leave steps of
    // about 0.00006.
    encoder.SetAttributeQuantization(draco::GeometryAttribute::POSITION, 14);
    draco::EncoderBuffer encoded;
    EXPECT_TRUE(encoder.EncodeMeshToBuffer(mesh, &encoded).ok());
    // Copied out, because the encoder's buffer ends with this function.
    return {encoded.data(), encoded.data() + encoded.size()};
}

/// The sheet with its attributes and indices in one compressed buffer view: the accessors have none.
GltfDraft DracoDraft(const Sheet& sheet) {
    GltfDraft draft;
    Json attributes = Json::object(), ids = Json::object();
    int id = 0;
    for (const auto& [name, width] :
         {std::pair("POSITION", "VEC3"), {"NORMAL", "VEC3"}, {"TEXCOORD_0", "VEC2"}}) {
        // The ids 0, 1 and 2 follow the order in which EncodeDraco adds its attributes; if one
        // order changes, the other has to.
        ids[name] = id++;
        // The size before the push is the new accessor's number, so the attributes get 1 to 3 and
        // the indices 4.
        attributes[name] = draft.json["accessors"].size();
        draft.json["accessors"].push_back(
            {{"type", width}, {"componentType", 5126}, {"count", sheet.Count()}});
    }
    const std::size_t indices = draft.json["accessors"].size();
    draft.json["accessors"].push_back(
        {{"type", "SCALAR"}, {"componentType", 5123}, {"count", sheet.indices.size()}});
    // The packed mesh becomes view 1, the first one after the draft's own.
    draft.Primitive() = {{"attributes", attributes},
                         {"indices", indices},
                         {"extensions",
                          {{"KHR_draco_mesh_compression",
                            {{"bufferView", draft.AddView(EncodeDraco(sheet))}, {"attributes", ids}}}}}};
    Require(draft, "KHR_draco_mesh_compression");
    return draft;
}

/// Turns each triangle round until its least corner comes first, as a compressed index list may.
std::vector<std::uint32_t> LeastCornerFirst(std::vector<std::uint32_t> indices) {
    for (auto triangle = indices.begin(); triangle != indices.end(); triangle += 3) {
        // Turning keeps the side that the triangle faces, where sorting could flip it: 5, 1, 6
        // becomes 1, 6, 5. The number of indices has to be a multiple of three.
        std::rotate(triangle, std::min_element(triangle, triangle + 3), triangle + 3);
    }
    return indices;
}

/// Each triangle as its corners' positions, normals and texture coordinates, starting from its least corner,
/// so that meshes whose vertices lie in another order compare.
std::vector<std::array<float, 24>> Triangles(const MeshData& data, float step) {
    std::vector<std::array<float, 24>> triangles;
    for (std::size_t at = 0; at < data.indices.size(); at += 3) {
        std::array<std::array<float, 8>, 3> corners{};
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const std::uint32_t vertex = data.indices[at + corner];
            const Vector3 position = data.positions[vertex], normal = data.normals[vertex];
            const Vector2 uv = data.uvs[vertex];
            corners[corner] = {position.x, position.y, position.z, normal.x, normal.y, normal.z, uv.x, uv.y};
            // Rounded before the least corner is sought, or a tiny difference could put another
            // corner first. The sheet's positions are whole steps of 1/256, such as 0.25 for 64 of
            // them, so a small error rounds back to the same number.
            for (float& number : corners[corner]) number = std::round(number / step) * step;
        }
        // Corners compare by position first, x before y before z, and by normal and texture
        // coordinates only when those are equal.
        std::rotate(corners.begin(), std::ranges::min_element(corners), corners.end());
        std::array<float, 24>& triangle = triangles.emplace_back();
        for (std::size_t corner = 0; corner < 3; ++corner)
            std::ranges::copy(corners[corner], &triangle[corner * 8]);
    }
    // Sorted, so that the order of the triangles in the file does not matter either.
    std::ranges::sort(triangles);
    return triangles;
}

TEST_F(CompressionTest, CompressedMeshesImportAsTheirPlainForm) {
    const Sheet sheet;
    const MeshData plain = ImportMesh(PlainDraft(sheet));
    // Makes sure that the plain form arrived whole; otherwise two empty meshes would pass for
    // equal.
    ASSERT_EQ(plain.indices.size(), sheet.indices.size());

    const MeshData meshopt = ImportMesh(MeshoptDraft(sheet));
    // Positions and texture coordinates were packed without a filter, which loses nothing, so they
    // have to match exactly.
    EXPECT_EQ(meshopt.positions, plain.positions);
    EXPECT_EQ(meshopt.uvs, plain.uvs);
    EXPECT_EQ(LeastCornerFirst(meshopt.indices), LeastCornerFirst(plain.indices));
    ASSERT_EQ(meshopt.normals.size(), plain.normals.size());
    for (std::size_t vertex = 0; vertex < plain.normals.size(); ++vertex) {
        // Eight bits leave steps of about 1/127, or 0.008, in the packed normals, so these match
        // only roughly.
        EXPECT_LT(glm::distance(meshopt.normals[vertex], plain.normals[vertex]), 0.02f) << vertex;
    }

    // Draco lays the vertices out anew, and keeps 14 bits of each position.
    const float step = 1.0f / 256;
    EXPECT_EQ(Triangles(ImportMesh(DracoDraft(sheet)), step), Triangles(plain, step));
}

TEST_F(CompressionTest, EachFaultIsNamed) {
    const Sheet sheet;
    const GltfDraft meshopt = MeshoptDraft(sheet), draco = DracoDraft(sheet);
    // View 1 holds the positions: 25 vertices of 12 bytes.
    const std::string packed = "/bufferViews/1/extensions/EXT_meshopt_compression";
    const std::string primitive = "/meshes/0/primitives/0";
    const std::string extension = primitive + "/extensions/KHR_draco_mesh_compression";
    // Sound draft, pointer, new value and part of the message. Without its extensions, view 1 is
    // left with buffer 1, which holds no data. An accessor count of 26 needs 312 bytes where the
    // view unpacks to 300. For Draco, view 0 is the draft's own plain data and no packed mesh, and
    // attribute 2 has two components where a normal needs three.
    const std::tuple<const GltfDraft*, std::string, const char*, const char*> cases[] = {
        {&meshopt, packed + "/byteLength", "99999", "compressed data of buffer view 1 reaches beyond"},
        {&meshopt, packed + "/byteLength", "20", "buffer view 1: its compressed data is broken"},
        {&meshopt, packed + "/count", "4000000000", "buffer view 1: it is too large"},
        {&meshopt, packed + "/mode", R"("TRIANGLES")", "mode TRIANGLES does not fit its stride 12"},
        {&meshopt, packed + "/filter", R"("QUATERNION")", "filter QUATERNION does not fit"},
        {&meshopt, packed + "/buffer", "7", "no buffer 7"},
        {&meshopt, packed, "{}", "not laid out as glTF"},
        {&meshopt, "/bufferViews/1/extensions", "{}", "buffer 1 holds no data"},
        {&meshopt, "/accessors/1/count", "26", "beyond its buffer view"},
        {&draco, extension + "/bufferView", "0", "its compressed mesh is broken"},
        {&draco, extension + "/bufferView", "9", "no buffer view 9"},
        {&draco, extension + "/attributes/NORMAL", "7", "it has no attribute 7"},
        {&draco, extension + "/attributes/NORMAL", "2", "attribute 2 does not fit its accessor"},
        {&draco, "/accessors/2/count", "24",
         "accessor 2: it declares 24 elements, and the compressed data holds 25"},
        {&draco, "/accessors/4/count", "3", "accessor 4: it declares 3 elements"},
        {&draco, primitive, R"({"attributes": {"POSITION": 1}, "extensions": {"KHR_draco_mesh_compression":
            {"bufferView": 1, "attributes": {"POSITION": 0}}}})",
         "a compressed primitive has no indices"}};
    for (const auto& [sound, pointer, value, fault] : cases) {
        // Set works on a copy, so the drafts are encoded once and stay sound for the following
        // cases.
        const GltfDraft draft = GltfDraft(*sound).Set(pointer, value);
        EXPECT_THAT([&] { Import(draft); }, testing::AllOf(FailsWith("model.glb"), FailsWith(fault)))
            << pointer << " " << value;
    }
}

TEST_F(CompressionTest, DamagedDataOrOddValuesImportOrAreRefused) {
    const Sheet sheet;
    // Where the compressed bytes begin: they come after the plain ones.
    const std::pair<GltfDraft, std::string> drafts[] = {
        {MeshoptDraft(sheet), "/bufferViews/1/extensions/EXT_meshopt_compression/byteOffset"},
        {DracoDraft(sheet), "/bufferViews/1/byteOffset"}};
    for (const auto& [sound, start] : drafts) {
        ASSERT_NO_THROW(Import(sound));
        std::vector<GltfDraft> damaged;
        // The positions are packed first, so their offset is where the packed bytes of all views
        // begin. From there to the end, each byte has its turn in a draft of its own.
        for (std::size_t at = sound.json[Json::json_pointer(start)]; at < sound.buffer.size(); ++at) {
            damaged.push_back(sound);
            // The mask moves on with the position, so neighbouring bytes have different bits
            // flipped.
            damaged.back().buffer[at] ^= std::uint8_t(0x5a + at);
        }
        const Json places = sound.json.flatten();
        for (const auto& place : places.items()) {
            // These drafts keep their bytes and have one value of the JSON replaced.
            for (const char* value : {"-1", "2147483647", "null", "{}"})
                damaged.push_back(GltfDraft(sound).Set(place.key(), value));
        }
        for (const GltfDraft& draft : damaged) {
            // Damage may go unnoticed and import, or raise an Error that names the file; an
            // exception of another type fails the test.
            try {
                Import(draft);
            } catch (const Error& error) {
                EXPECT_THAT(error.what(), testing::HasSubstr("model.glb"));
            }
        }
    }
}

}  // namespace
}  // namespace arshow
