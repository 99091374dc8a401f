#pragma once

#include "import/GltfFile.h"
#include "scene/SceneObject.h"

namespace arshow {

/// What a node of the file has become.
struct GltfNode {
    /// Empty for a node that is not in the scene.
    Ref<SceneObject> object;
    /// From the model's root; it leads to this object and to no other.
    std::string path;
};

/// Builds the objects of a file's scene below `root`, and lists them by their nodes' indices. Without a
/// scene, all the nodes are taken. Throws unless the nodes form trees.
std::vector<GltfNode> BuildGltfNodes(GltfFile& file, Ref<SceneObject> root);

}  // namespace arshow
