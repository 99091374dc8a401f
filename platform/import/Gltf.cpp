/*
 * Builds a template from one glTF file, whether called directly or through the catalog's model
 * reader. Nodes come first, renderers second and clips last, because a clip's morph weights need
 * the renderer on their node. One set of accessors serves both later steps, so shared data is
 * decoded once.
 */
#include "import/Gltf.h"

#include "animation/ClipPlayer.h"
#include "import/GltfClips.h"
#include "import/GltfRenderers.h"
#include "scene/Catalog.h"

namespace arshow {
namespace {

Shared<Template> ImportWithin(const FileSource& files, const std::string& file, MemoryBudget& budget) {
    try {
        GltfFile gltf(files, file, budget);
        GltfAccessors accessors(gltf);
        const auto model = Make<Template>(StemOf(file));
        const std::vector<GltfNode> nodes = BuildGltfNodes(gltf, model->Root());
        AddGltfRenderers(gltf, accessors, nodes);
        if (auto clips = ReadGltfClips(gltf, accessors, nodes); !clips.empty()) {
            const auto player = model->Root()->Add<ClipPlayer>();
            player->clips = std::move(clips);
            player->autoPlay = true;
        }
        return model;
    } catch (const std::exception& error) {
        // Catches the JSON library's and the allocator's exceptions too, so callers meet one kind
        // of error.
        throw Error("The model {} cannot be imported: {}", file, error.what());
    }
}

}  // namespace

Shared<Template> ImportGltf(const FileSource& files, const std::string& file) {
    MemoryBudget budget;
    return ImportWithin(files, file, budget);
}

void RegisterImport(Catalog& catalog) { catalog.SetModelReader(ImportWithin); }

}  // namespace arshow
