#pragma once

#include "import/GltfAccessors.h"
#include "import/GltfNodes.h"

namespace arshow {

/// Gives the object of each node that has a mesh one renderer for each of that mesh's primitives.
void AddGltfRenderers(GltfFile& file, GltfAccessors& accessors, const std::vector<GltfNode>& nodes);

}  // namespace arshow
