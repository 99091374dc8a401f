#pragma once

#include <map>

#include "import/GltfAccessors.h"

namespace arshow {

/// A buffer view whose bytes EXT_meshopt_compression packs into a range of another buffer.
struct MeshoptView {
    int buffer = kNoIndex;
    std::size_t byteOffset = 0;
    std::size_t byteLength = 0;
    std::size_t byteStride = 0;
    std::size_t count = 0;
    std::string mode;
    std::string filter = "NONE";
};

/// A primitive whose attributes and indices KHR_draco_mesh_compression packs into one buffer view. The
/// attributes map glTF's names to the ids that the compressed mesh gives them.
struct DracoPrimitive {
    int bufferView = kNoIndex;
    std::map<std::string, int> attributes;
    /// The primitive's indices, which tinygltf would refuse since they have no buffer view of their own.
    int indices = kNoIndex;
};

/// Reads the extension of a buffer view, and throws unless it describes what can be decoded.
MeshoptView ReadMeshoptView(const Json& extension);
/// `count` elements of `byteStride` bytes each, as the view would hold them uncompressed.
Bytes DecodeMeshopt(ByteView compressed, const MeshoptView& view);

/// Reads the extension of a primitive, and takes the primitive's indices out of it.
DracoPrimitive TakeDracoPrimitive(Json& primitive);
/// Decodes the mesh and hands the accessors of the primitive's attributes and indices their numbers, which
/// then are read as those of any other accessor.
void DecodeDraco(const DracoPrimitive& draco, const tinygltf::Primitive& primitive, GltfFile& file,
                 GltfAccessors& accessors);

}  // namespace arshow
