/*
 * Builds render meshes from the triangle primitives of a glTF mesh and keeps them by mesh index.
 * For each primitive, the vertex order is expanded into triangles, the vertices in use are picked,
 * and the attributes are gathered for just those, in the same order. Everything after the picking
 * relies on that list, so the vertex lists of a mesh stay parallel. Without normals in the file,
 * no corner is shared, and normals are computed for each triangle, for the morph targets too.
 */
#include "import/GltfMeshes.h"

#include <algorithm>
#include <numeric>

#include "import/GltfCompression.h"

namespace arshow {
namespace {

using Indices = std::vector<std::uint32_t>;
using Attributes = std::map<std::string, int>;

bool IsTriangles(int mode) {
    return mode == TINYGLTF_MODE_TRIANGLES || mode == TINYGLTF_MODE_TRIANGLE_STRIP ||
           mode == TINYGLTF_MODE_TRIANGLE_FAN;
}

/// Three corners for each triangle, turned from glTF's anticlockwise to clockwise.
Indices Triangulate(const Indices& order, int mode) {
    Indices corners;
    // Corners that do not complete a triangle are ignored. The list 0 1 2 3 gives 0 2 1 as
    // triangles, 0 2 1 and 0 3 2 as a fan, and 0 2 1 and 1 2 3 as a strip, where every second
    // triangle runs the other way and is swapped back.
    for (std::size_t at = 0; at + 2 < order.size(); at += mode == TINYGLTF_MODE_TRIANGLES ? 3 : 1) {
        std::array triangle{order[mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : at], order[at + 2], order[at + 1]};
        if (mode == TINYGLTF_MODE_TRIANGLE_STRIP && at % 2 == 1) std::swap(triangle[1], triangle[2]);
        corners.insert(corners.end(), triangle.begin(), triangle.end());
    }
    return corners;
}

/// A model may be in any units, so only a vector with no direction at all is replaced.
Vector3 UnitOrUp(glm::dvec3 vector) {
    // Doubles keep the squares of tiny vectors from vanishing: 1e-30 squared is 0 in a float, but
    // not here.
    const double length = glm::length(vector);
    return length > 0 ? Vector3(vector / length) : kUp;
}

/// For corners that are not shared between triangles.
std::vector<Vector3> FaceNormals(const std::vector<Vector3>& corners) {
    std::vector<Vector3> normals;
    // Needs a multiple of three corners, which Triangulate ensures.
    for (std::size_t at = 0; at < corners.size(); at += 3) {
        const glm::dvec3 first = corners[at + 1] - corners[at];
        const glm::dvec3 second = corners[at + 2] - corners[at];
        normals.insert(normals.end(), 3, UnitOrUp(glm::cross(first, second)));
    }
    return normals;
}

std::vector<Vector3> Combined(std::vector<Vector3> left, const std::vector<Vector3>& right, auto operation) {
    std::ranges::transform(left, right, left.begin(), operation);
    return left;
}

/// Builds the mesh of one primitive from just the vertices that it uses: primitives often share one long
/// list.
class PrimitiveReader {
public:
    // The primitive must have positions, or at() throws; Parts checks that beforehand. Call Read
    // just once, since it moves the gathered data out.
    PrimitiveReader(GltfFile& file, GltfAccessors& accessors, const tinygltf::Primitive& primitive)
        : file(file),
          accessors(accessors),
          primitive(primitive),
          vertexCount(accessors.Read(primitive.attributes.at("POSITION"), {3}).Count()),
          flat(!primitive.attributes.contains("NORMAL")) {}

    GltfPart Read(const GltfSurface& surface) {
        // The order matters: gathering needs the picked vertices, flat normals need the positions,
        // and morph targets need both positions and normals.
        PickVertices();
        const Attributes& attributes = primitive.attributes;
        data.positions = Gather<Vector3>(attributes, "POSITION", {3}, FromGltfVector);
        data.normals = flat ? FaceNormals(data.positions)
                            : Gather<Vector3>(attributes, "NORMAL", {3}, [](Vector3 normal) {
                                  return UnitOrUp(FromGltfVector(normal));
                              });
        data.uvs =
            Gather<Vector2>(attributes, fmt::format("TEXCOORD_{}", surface.uvSet), {2}, [&](Vector2 uv) {
                // The file's transform applies to v counted from the top, so the flip must follow
                // it: a transformed v of 0.25 becomes 0.75.
                const Vector2 fromTop = surface.uvTransform * Vector3(uv, 1);
                return Vector2(fromTop.x, 1 - fromTop.y);
            });
        data.colors = Gather<Vector4>(attributes, "COLOR_0", {3, 4}, std::identity());
        const std::size_t jointCount = ReadJoints();
        for (const Attributes& target : primitive.targets)
            data.morphTargets.push_back(ReadMorphTarget(target));
        return {Make<Mesh>(std::move(data)), surface.material, jointCount};
    }

private:
    Indices ReadOrder() {
        const GltfNumbers* listed =
            primitive.indices == kNoIndex ? nullptr : &accessors.Read(primitive.indices, {1});
        const std::size_t count = listed ? listed->Count() : vertexCount;
        // Covers the triangulated corners, at most three per entry: a strip of 100 makes 98
        // triangles, so 294 corners against the 300 charged.
        file.Spend(count, 3 * sizeof(std::uint32_t));
        Indices order(count);
        for (std::size_t at = 0; at < count; ++at) {
            const float index = listed ? listed->values[at] : float(at);
            // Later steps use these indices unchecked, so this is where they must be proved to lie
            // below vertexCount.
            if (index < 0 || index >= float(vertexCount)) throw Error("a vertex index is out of range");
            order[at] = std::uint32_t(index);
        }
        return order;
    }

    void PickVertices() {
        data.indices = Triangulate(ReadOrder(), primitive.mode);
        picked = data.indices;
        if (flat) {
            // Each triangle gets corners of its own, for its own normal.
            std::iota(data.indices.begin(), data.indices.end(), 0);
            return;
        }
        // Sorting allows a binary search for each vertex's new place: a triangle 9 4 7 picks 4 7 9
        // and becomes 2 0 1.
        std::ranges::sort(picked);
        picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
        // When every vertex is in use, the picked list is 0, 1, 2 and so on, and the indices are
        // right already.
        if (picked.size() == vertexCount) return;
        for (std::uint32_t& index : data.indices)
            index = std::ranges::lower_bound(picked, index) - picked.begin();
    }

    /// Empty when the attribute is not there.
    template <class T>
    std::vector<T> Gather(const Attributes& attributes, const std::string& name,
                          std::initializer_list<std::size_t> widths, auto convert) {
        const auto found = attributes.find(name);
        if (found == attributes.end()) return {};
        const GltfNumbers& numbers = accessors.Read(found->second, widths);
        // Compared with vertexCount and not with the picked count, since a picked index may be as
        // high as vertexCount - 1.
        if (numbers.Count() < vertexCount) throw Error("{} has fewer elements than there are vertices", name);
        file.Spend(picked.size(), sizeof(T));
        std::vector<T> gathered;
        gathered.reserve(picked.size());
        for (const std::uint32_t vertex : picked) gathered.push_back(convert(numbers.At(vertex)));
        return gathered;
    }

    std::size_t ReadJoints() {
        const auto joints = Gather<Vector4>(primitive.attributes, "JOINTS_0", {4}, std::identity());
        if (joints.empty()) return 0;
        data.weights = Gather<Vector4>(primitive.attributes, "WEIGHTS_0", {4}, [](Vector4 weights) {
            // Negative weights count as 0 and the rest are scaled to a sum of 1: (2, 1, 1, 0)
            // becomes (0.5, 0.25, 0.25, 0). With no weight at all, the first slot gets everything.
            weights = glm::max(weights, 0.0f);
            const float sum = weights.x + weights.y + weights.z + weights.w;
            return sum > 0 ? weights / sum : Vector4(1, 0, 0, 0);
        });

        std::size_t jointCount = 0;
        // Sized by the weights, so joints without weights leave both lists empty and the count at
        // 0.
        data.joints.resize(data.weights.size());
        for (std::size_t vertex = 0; vertex < data.joints.size(); ++vertex) {
            for (int slot = 0; slot < 4; ++slot) {
                // Exporters leave anything in the slots that have no weight.
                const float joint = data.weights[vertex][slot] > 0 ? joints[vertex][slot] : 0;
                if (joint < 0 || joint > UINT16_MAX) throw Error("a joint index is out of range");
                data.joints[vertex][slot] = std::uint16_t(joint);
                jointCount = std::max(jointCount, std::size_t(joint) + 1);
            }
        }
        return jointCount;
    }

    MorphTarget ReadMorphTarget(const Attributes& attributes) {
        file.Spend(picked.size(), sizeof(Vector3));
        MorphTarget target{Gather<Vector3>(attributes, "POSITION", {3}, FromGltfVector)};
        // A target without positions gets zero offsets, one per vertex, which the sums below need.
        target.positions.resize(picked.size());
        if (flat) {
            // Targets hold differences, so flat normals are computed for the morphed shape and the
            // base normals taken off: from (0, 1, 0) to (1, 0, 0) is (1, -1, 0).
            const auto morphed = FaceNormals(Combined(data.positions, target.positions, std::plus()));
            target.normals = Combined(morphed, data.normals, std::minus());
        } else {
            target.normals = Gather<Vector3>(attributes, "NORMAL", {3}, FromGltfVector);
        }
        return target;
    }

    GltfFile& file;
    GltfAccessors& accessors;
    const tinygltf::Primitive& primitive;
    const std::size_t vertexCount;
    const bool flat;
    /// For each vertex of the mesh, its place in the file's lists.
    Indices picked;
    MeshData data;
};

}  // namespace

const std::vector<GltfPart>& GltfMeshes::Parts(int meshIndex) {
    const tinygltf::Mesh& mesh = ElementAt(file.Model().meshes, meshIndex, "mesh");
    const auto [entry, fresh] = meshes.try_emplace(meshIndex);
    if (!fresh) return entry->second;
    try {
        for (std::size_t index = 0; index < mesh.primitives.size(); ++index) {
            const tinygltf::Primitive& primitive = mesh.primitives[index];
            if (!IsTriangles(primitive.mode) || !primitive.attributes.contains("POSITION")) continue;
            // Has to come before PrimitiveReader, whose constructor already reads the positions
            // through the accessors. The index counts skipped primitives too, as the Draco records
            // do.
            if (const DracoPrimitive* draco = file.Draco(meshIndex, int(index))) {
                DecodeDraco(*draco, primitive, file, accessors);
            }
            GltfPart part =
                PrimitiveReader(file, accessors, primitive).Read(materials.Surface(primitive.material));
            // A primitive whose list is too short for one triangle is dropped here.
            if (!part.mesh->Data().indices.empty()) entry->second.push_back(std::move(part));
        }
    } catch (const Error& error) {
        throw Error("mesh {}: {}", meshIndex, error.what());
    }
    return entry->second;
}

}  // namespace arshow
