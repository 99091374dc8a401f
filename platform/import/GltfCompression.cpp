/*
 * Unpacks two kinds of compressed geometry. For meshopt, ReadMeshoptView checks the description
 * and DecodeMeshopt relies on those checks to produce plain bytes for a buffer view. For Draco,
 * TakeDracoPrimitive edits the JSON before tinygltf parses it, and DecodeDraco later supplies the
 * decoded numbers to the accessors, which has to happen before those are read.
 */
#include "import/GltfCompression.h"

#include <draco/compression/decode.h>
#include <meshoptimizer.h>

#include <algorithm>
#include <nlohmann/json.hpp>

namespace arshow {
namespace {

// Filters apply to attributes only. An exponential one sets no stride of its own, because
// FitsMode, asked earlier, already requires a multiple of 4. Unknown names are refused.
bool FitsFilter(const MeshoptView& view) {
    if (view.filter == "NONE") return true;
    if (view.mode != "ATTRIBUTES") return false;
    if (view.filter == "OCTAHEDRAL") return view.byteStride == 4 || view.byteStride == 8;
    if (view.filter == "QUATERNION") return view.byteStride == 8;
    return view.filter == "EXPONENTIAL";
}

// An attribute stride of 12 passes, while 6 and 260 do not. Triangles also need whole triples, so
// 6 indices pass and 7 do not. An unknown mode fails on the last line.
bool FitsMode(const MeshoptView& view) {
    if (view.mode == "ATTRIBUTES") return view.byteStride % 4 == 0 && view.byteStride <= 256;
    const bool indexSize = view.byteStride == 2 || view.byteStride == 4;
    if (view.mode == "TRIANGLES") return indexSize && view.count % 3 == 0;
    return view.mode == "INDICES" && indexSize;
}

// Works in place, on bytes that are already decompressed. "NONE" matches no line and leaves them
// as they are.
void Filter(Bytes& bytes, const MeshoptView& view) {
    if (view.filter == "OCTAHEDRAL") meshopt_decodeFilterOct(bytes.data(), view.count, view.byteStride);
    if (view.filter == "QUATERNION") meshopt_decodeFilterQuat(bytes.data(), view.count, view.byteStride);
    if (view.filter == "EXPONENTIAL") meshopt_decodeFilterExp(bytes.data(), view.count, view.byteStride);
}

/// The numbers of one compressed attribute, one element for each point of the mesh.
GltfNumbers ReadAttribute(const draco::Mesh& mesh, int id, std::size_t width) {
    const draco::PointAttribute* attribute = mesh.GetAttributeByUniqueId(id);
    if (!attribute) throw Error("it has no attribute {}", id);
    // Supply compares the width with the accessor's, but the conversion below writes `width`
    // floats for each point, so the mesh has to agree beforehand.
    if (attribute->num_components() != width) throw Error("its attribute {} does not fit its accessor", id);
    GltfNumbers numbers{.width = width, .values = std::vector<float>(mesh.num_points() * width)};
    for (draco::PointIndex point(0); point < mesh.num_points(); ++point) {
        float* element = &numbers.values[point.value() * width];
        // Points may share one stored value, so the point's index is first mapped to that of its
        // value. The result repeats shared values, which lets the faces index all attributes by
        // point.
        if (!attribute->ConvertValue(attribute->mapped_index(point), std::int8_t(width), element)) {
            throw Error("its attribute {} cannot be read", id);
        }
        // Supply does not look at the numbers themselves, so this is where they are held to being
        // finite.
        for (float* part = element; part != element + width; ++part) *part = CheckedNumber(*part);
    }
    return numbers;
}

// Three corners for each face, in order: 2 faces give 6 numbers, and the indices accessor has to
// declare just as many.
GltfNumbers ReadFaces(const draco::Mesh& mesh) {
    GltfNumbers numbers{.width = 1};
    numbers.values.reserve(std::size_t(mesh.num_faces()) * 3);
    for (draco::FaceIndex face(0); face < mesh.num_faces(); ++face) {
        for (const draco::PointIndex& corner : mesh.face(face))
            numbers.values.push_back(float(corner.value()));
    }
    return numbers;
}

}  // namespace

MeshoptView ReadMeshoptView(const Json& extension) {
    MeshoptView view{.buffer = extension.at("buffer").get<int>(),
                     .byteOffset = extension.value("byteOffset", std::size_t(0)),
                     .byteLength = extension.at("byteLength").get<std::size_t>(),
                     .byteStride = extension.at("byteStride").get<std::size_t>(),
                     .count = extension.at("count").get<std::size_t>(),
                     .mode = extension.at("mode").get<std::string>(),
                     .filter = extension.value("filter", std::string("NONE"))};
    // The count is limited here because DecodeMeshopt multiplies it by the stride to size its
    // buffer.
    if (view.count > kMaxElements) throw Error("it is too large");
    if (!FitsMode(view)) throw Error("its mode {} does not fit its stride {}", view.mode, view.byteStride);
    if (!FitsFilter(view)) throw Error("its filter {} does not fit its data", view.filter);
    return view;
}

Bytes DecodeMeshopt(ByteView compressed, const MeshoptView& view) {
    Bytes bytes(view.count * view.byteStride);
    using Decode = int (*)(void*, std::size_t, std::size_t, const unsigned char*, std::size_t);
    // The casts pick the untyped form of the index decoders, which meshoptimizer also overloads as
    // templates. ReadMeshoptView lets three modes through, so the last branch means "INDICES".
    const Decode decode = view.mode == "ATTRIBUTES"  ? meshopt_decodeVertexBuffer
                          : view.mode == "TRIANGLES" ? Decode(meshopt_decodeIndexBuffer)
                                                     : Decode(meshopt_decodeIndexSequence);
    if (decode(bytes.data(), view.count, view.byteStride, compressed.data(), compressed.size()) != 0) {
        throw Error("its compressed data is broken");
    }
    Filter(bytes, view);
    return bytes;
}

DracoPrimitive TakeDracoPrimitive(Json& primitive) {
    const Json& extension = primitive["extensions"]["KHR_draco_mesh_compression"];
    DracoPrimitive draco{extension.at("bufferView").get<int>(),
                         extension.at("attributes").get<std::map<std::string, int>>()};
    // The index is kept before it is erased, since DecodeDraco needs it back in the parsed
    // primitive and throws without it. A primitive that had none keeps kNoIndex.
    if (primitive.contains("indices")) draco.indices = primitive["indices"].get<int>();
    primitive.erase("indices");
    return draco;
}

void DecodeDraco(const DracoPrimitive& draco, const tinygltf::Primitive& primitive, GltfFile& file,
                 GltfAccessors& accessors) {
    if (primitive.indices == kNoIndex) throw Error("a compressed primitive has no indices");
    const ByteView bytes = file.BufferView(draco.bufferView);
    draco::DecoderBuffer buffer;
    // Draco's buffer only points at the bytes, so they have to outlive the decoding.
    buffer.Init(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    auto decoded = draco::Decoder().DecodeMeshFromBuffer(&buffer);
    if (!decoded.ok()) throw Error("its compressed mesh is broken: {}", decoded.status().error_msg_string());
    const draco::Mesh& mesh = *decoded.value();

    for (const auto& [name, id] : draco.attributes) {
        const auto accessor = primitive.attributes.find(name);
        // A compressed attribute that the primitive does not name is skipped. One that only the
        // primitive names is read from its accessor as usual.
        if (accessor == primitive.attributes.end()) continue;
        accessors.Supply(accessor->second, ReadAttribute(mesh, id, accessors.Width(accessor->second)));
    }
    accessors.Supply(primitive.indices, ReadFaces(mesh));
}

}  // namespace arshow
