/*
 * Gives scene objects their renderers from the meshes and skins of glTF nodes. AddGltfRenderers
 * first checks that the joints of every skin name existing nodes, because the later steps index
 * the node list by joint without a test of their own. It then walks the nodes in order, skips
 * those without an object and has one RendererMaker add a renderer for each mesh part. That maker
 * lasts for the whole walk, so its totals cover the file, and a skin that several nodes share is
 * read once.
 */
#include "import/GltfRenderers.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "import/GltfMeshes.h"
#include "render/MeshRenderer.h"

namespace arshow {
namespace {

// Nodes share meshes, so a small file can ask for far more drawing than any device would get through.
constexpr std::size_t kMaxTriangles = 10'000'000;
constexpr std::size_t kMaxRenderers = 50'000;

class RendererMaker {
public:
    RendererMaker(GltfFile& file, GltfAccessors& accessors, const std::vector<GltfNode>& nodes)
        : file(file), accessors(accessors), nodes(nodes), meshes(file, accessors) {}

    void AddTo(SceneObject& object, const tinygltf::Node& node) {
        const std::vector<GltfPart>& parts = meshes.Parts(node.mesh);
        const std::vector<float> weights = MorphWeights(node, parts);
        for (const GltfPart& part : parts) {
            // Triangles count for each use of a mesh, not once for the mesh. With one of 1,000,000
            // triangles, ten nodes just reach the limit and the eleventh throws.
            triangles += part.mesh->Data().indices.size() / 3;
            if (triangles > kMaxTriangles || ++renderers > kMaxRenderers)
                throw Error("it has too much to draw");

            // A part with a joint count of 0 stays rigid, even where its node names a skin.
            const bool skinned = node.skin != kNoIndex && part.jointCount > 0;
            Ref<MeshRenderer> renderer;
            // Morphing alone takes this branch too; the renderer then has weights but neither
            // joints nor a skin.
            if (skinned || !weights.empty()) {
                const auto deforming = object.Add<SkinnedMeshRenderer>();
                file.Spend(weights.size(), sizeof(float));
                deforming->morphWeights = weights;
                if (skinned) BindSkin(*deforming, node.skin, part);
                renderer = deforming;
            } else {
                renderer = object.Add<MeshRenderer>();
            }
            renderer->mesh = part.mesh;
            renderer->material = part.material;
        }
    }

    /// Every joint of a skin that a node has is an object of the scene, whether or not a mesh bends with it.
    const tinygltf::Skin& CheckSkin(int index) const {
        const tinygltf::Skin& source = ElementAt(file.Model().skins, index, "skin");
        for (const int joint : source.joints) {
            if (!nodes[joint].object) throw Error("a joint of skin {} is not in the scene", index);
        }
        return source;
    }

private:
    // The part with the most targets sets the count, and a node's own weights replace those of the
    // mesh. Missing weights stay 0 and surplus ones are dropped: three targets and the weights
    // {0.5} give {0.5, 0, 0}. An empty result means that no part has targets.
    std::vector<float> MorphWeights(const tinygltf::Node& node, const std::vector<GltfPart>& parts) const {
        std::size_t count = 0;
        for (const GltfPart& part : parts) count = std::max(count, part.mesh->Data().morphTargets.size());
        const std::vector<double>& given =
            node.weights.empty() ? file.Model().meshes[node.mesh].weights : node.weights;
        std::vector<float> weights(count);
        for (std::size_t at = 0; at < std::min(count, given.size()); ++at)
            weights[at] = CheckedNumber(given[at]);
        return weights;
    }

    void BindSkin(SkinnedMeshRenderer& renderer, int index, const GltfPart& part) {
        const tinygltf::Skin& source = CheckSkin(index);
        // The part's joint count may equal the skin's but not exceed it: with four joints in the
        // skin, a count of 4 passes and 5 throws.
        if (part.jointCount > source.joints.size())
            throw Error("a mesh uses a joint that skin {} lacks", index);
        file.Spend(source.joints.size(), sizeof(Ref<SceneObject>) + sizeof(Matrix));
        for (const int joint : source.joints) renderer.joints.push_back(nodes[joint].object);
        // Renderers with the same skin index share one Skin, while each keeps a joint list of its
        // own.
        if (!skins.contains(index)) skins[index] = ReadSkin(source);
        renderer.skin = skins[index];
    }

    Shared<Skin> ReadSkin(const tinygltf::Skin& source) {
        const auto skin = Make<Skin>();
        skin->name = source.name;
        skin->inverseBindMatrices.resize(source.joints.size());
        // Without an accessor, the matrices stay as the resize above made them, one for each
        // joint.
        if (source.inverseBindMatrices == kNoIndex) return skin;
        const GltfNumbers& matrices = accessors.Read(source.inverseBindMatrices, {16});
        // make_mat4 reads 16 values from the pointer it gets, so the count has to be checked
        // before the loop. Joint 2 starts at value 32. Matrices beyond the last joint are ignored.
        if (matrices.Count() < source.joints.size()) throw Error("a skin has fewer matrices than joints");
        for (std::size_t joint = 0; joint < source.joints.size(); ++joint) {
            skin->inverseBindMatrices[joint] = FromGltfMatrix(glm::make_mat4(&matrices.values[joint * 16]));
        }
        return skin;
    }

    GltfFile& file;
    GltfAccessors& accessors;
    const std::vector<GltfNode>& nodes;
    GltfMeshes meshes;
    std::map<int, Shared<Skin>> skins;
    std::size_t triangles = 0;
    std::size_t renderers = 0;
};

}  // namespace

void AddGltfRenderers(GltfFile& file, GltfAccessors& accessors, const std::vector<GltfNode>& nodes) {
    // Used or not, a skin names nodes only.
    for (std::size_t skin = 0; skin < file.Model().skins.size(); ++skin) {
        for (const int joint : file.Model().skins[skin].joints) {
            if (joint < 0 || std::size_t(joint) >= nodes.size())
                throw Error("the joints of skin {} name node {}, which there is not", skin, joint);
        }
    }
    RendererMaker maker(file, accessors, nodes);
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        const tinygltf::Node& node = file.Model().nodes[index];
        if (!nodes[index].object) continue;
        // This comes before the mesh test, so a node without a mesh still has its skin checked.
        if (node.skin != kNoIndex) maker.CheckSkin(node.skin);
        if (node.mesh != kNoIndex) maker.AddTo(*nodes[index].object, node);
    }
}

}  // namespace arshow
