#pragma once

#include "import/GltfAccessors.h"
#include "import/GltfMaterials.h"
#include "render/Mesh.h"

namespace arshow {

/// One primitive of a glTF mesh.
struct GltfPart {
    Shared<Mesh> mesh;
    Shared<Material> material;
    /// How many joints a skin needs to have for it; 0 when it cannot be skinned.
    std::size_t jointCount = 0;
};

/// Makes a file's meshes, each once however many nodes show it.
class GltfMeshes {
public:
    GltfMeshes(GltfFile& file, GltfAccessors& accessors)
        : file(file), accessors(accessors), materials(file) {}

    /// Points, lines and primitives without positions are left out.
    const std::vector<GltfPart>& Parts(int meshIndex);

private:
    GltfFile& file;
    GltfAccessors& accessors;
    GltfMaterials materials;
    std::map<int, std::vector<GltfPart>> meshes;
};

}  // namespace arshow
