/*
 * Recreates the file's node tree as scene objects below a given root. The whole node graph is
 * checked first, then the chosen scene is built recursively, each node getting a name unique among
 * its siblings, a path and a pose. The result is indexed as the file's nodes are; a node outside
 * the scene keeps an empty object.
 */
#include "import/GltfNodes.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <set>

#include "import/GltfAccessors.h"

namespace arshow {
namespace {

constexpr std::size_t kMaxNodes = 50000;
constexpr int kMaxDepth = 200;

/// `absent` when the file gives no numbers.
template <class T>
T NumbersAs(const std::vector<double>& numbers, T absent) {
    if (numbers.empty()) return absent;
    if (numbers.size() != sizeof(T) / sizeof(float))
        throw Error("a node's pose has the wrong count of numbers");
    T value;
    std::ranges::transform(numbers, glm::value_ptr(value), CheckedNumber);
    return value;
}

/// A matrix that mirrors becomes a negative scale along x.
void SetPoseFromMatrix(SceneObject& object, const Matrix& matrix) {
    glm::dmat3 axes(matrix);
    glm::dvec3 scale(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // A mirroring matrix has a negative determinant. Dividing by the negative scale turns the x
    // axis round, which leaves the pure rotation that the quaternion needs.
    if (glm::determinant(axes) < 0) scale.x = -scale.x;
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) axes[axis] /= scale[axis];
    }
    // An axis that is flattened to nothing gets its direction from the other two.
    for (int axis = 0; axis < 3; ++axis) {
        // Runs after the other axes have unit length, so a single flattened z axis becomes the
        // unit vector x cross y.
        if (scale[axis] == 0) axes[axis] = glm::cross(axes[(axis + 1) % 3], axes[(axis + 2) % 3]);
    }
    object.SetLocalPosition(matrix[3]);
    object.SetLocalRotation(glm::normalize(glm::quat_cast(glm::mat3(axes))));
    object.SetLocalScale(scale);
}

void SetPose(SceneObject& object, const tinygltf::Node& node) {
    // A matrix takes precedence, and the separate translation, rotation and scale are then
    // ignored.
    if (!node.matrix.empty())
        return SetPoseFromMatrix(object, FromGltfMatrix(NumbersAs(node.matrix, Matrix())));
    const Vector4 rotation = FromGltfRotation(NumbersAs(node.rotation, Vector4(0, 0, 0, 1)));
    object.SetLocalPosition(FromGltfVector(NumbersAs(node.translation, Vector3())));
    object.SetLocalRotation(glm::normalize(Quaternion(rotation.w, rotation.x, rotation.y, rotation.z)));
    object.SetLocalScale(NumbersAs(node.scale, Vector3(1)));
}

/// A name that a path can hold and that no sibling has.
std::string UniqueName(std::string name, int index, std::set<std::string>& taken) {
    // Paths are joined with slashes, so a name may not contain one. Two siblings called Arm, with
    // indices 4 and 7, become Arm and Arm_7.
    std::ranges::replace(name, '/', '_');
    if (name.empty()) name = fmt::format("Node{}", index);
    while (!taken.insert(name).second) name += fmt::format("_{}", index);
    return name;
}

/// The nodes that are no other's child. Throws unless every node hangs, by one way, from one of them.
std::vector<int> TopNodes(const std::vector<tinygltf::Node>& nodes) {
    std::vector<int> parentCounts(nodes.size());
    for (const tinygltf::Node& node : nodes) {
        for (const int child : node.children) {
            if (++ElementAt(parentCounts, child, "node") > 1) throw Error("node {} has two parents", child);
        }
    }
    std::vector<int> tops;
    for (int index = 0; index < std::ssize(nodes); ++index) {
        if (parentCounts[index] == 0) tops.push_back(index);
    }
    // With one parent at most, no node is added twice, so the walk ends. Nodes in a loop are not
    // reached: if 1 and 2 are each other's child beside a lone 0, one of three is found, and it
    // throws.
    std::vector<int> reached = tops;
    for (std::size_t at = 0; at < reached.size(); ++at) {
        const std::vector<int>& children = nodes[reached[at]].children;
        reached.insert(reached.end(), children.begin(), children.end());
    }
    if (reached.size() < nodes.size()) throw Error("its nodes form a cycle");
    return tops;
}

void AddChildren(GltfFile& file, const std::vector<int>& children, const GltfNode& parent, int depth,
                 std::vector<GltfNode>& built) {
    std::set<std::string> names;
    for (const int index : children) {
        GltfNode& node = ElementAt(built, index, "node");
        // Catches a scene that lists a node twice, or lists both a node and one below it.
        if (node.object) throw Error("node {} is in the scene twice", index);
        if (depth >= kMaxDepth) throw Error("its nodes are nested deeper than {} levels", kMaxDepth);
        const tinygltf::Node& source = file.Model().nodes[index];
        const std::string name = UniqueName(source.name, index, names);
        node = {parent.object->AddChild(name), depth == 0 ? name : parent.path + '/' + name};
        // Each path repeats the names above it, so long names nested deeply can add up to far more
        // than the file holds.
        file.Spend(node.path.size(), 1);
        SetPose(*node.object, source);
        AddChildren(file, source.children, node, depth + 1, built);
    }
}

}  // namespace

std::vector<GltfNode> BuildGltfNodes(GltfFile& file, Ref<SceneObject> root) {
    const tinygltf::Model& model = file.Model();
    if (model.nodes.size() > kMaxNodes) throw Error("it has more than {} nodes", kMaxNodes);
    // Called even when a scene replaces its result, because its checks cover the whole graph.
    std::vector<int> tops = TopNodes(model.nodes);
    if (!model.scenes.empty()) {
        tops =
            ElementAt(model.scenes, model.defaultScene == kNoIndex ? 0 : model.defaultScene, "scene").nodes;
    }
    // Sized once and not resized, since the recursion holds references to its elements as parents.
    std::vector<GltfNode> built(model.nodes.size());
    AddChildren(file, tops, {std::move(root)}, 0, built);
    return built;
}

}  // namespace arshow
