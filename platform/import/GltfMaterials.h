#pragma once

#include <glm/mat3x2.hpp>
#include <map>

#include "import/GltfFile.h"
#include "render/Material.h"

namespace arshow {

/// A material, with the texture coordinates that a mesh has to bring for it. A mesh has one set of them, so
/// all of a material's textures are laid on as its base colour texture is.
struct GltfSurface {
    Shared<Material> material;
    int uvSet = 0;
    /// Applies to the coordinates as the file has them, counted from the top.
    glm::mat3x2 uvTransform{1};
};

/// Makes a file's materials and textures, each once.
class GltfMaterials {
public:
    explicit GltfMaterials(GltfFile& file) : file(file) {}

    /// For kNoIndex, glTF's default material.
    const GltfSurface& Surface(int index);

private:
    GltfSurface Convert(const tinygltf::Material& source);
    Shared<Texture> TextureAt(int index);

    GltfFile& file;
    std::map<int, GltfSurface> surfaces;
    /// By image and sampler.
    std::map<std::pair<int, int>, Shared<Texture>> textures;
};

}  // namespace arshow
