#pragma once

#include "animation/AnimationClip.h"
#include "import/GltfAccessors.h"
#include "import/GltfNodes.h"

namespace arshow {

/// A file's animations, as clips for the model's root. One without a name is "Animation" and its index. The
/// nodes have to have their renderers.
std::vector<Shared<AnimationClip>> ReadGltfClips(GltfFile& file, GltfAccessors& accessors,
                                                 const std::vector<GltfNode>& nodes);

}  // namespace arshow
