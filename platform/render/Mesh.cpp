/*
 * Builds, checks and replaces the triangles of a mesh. AddQuad() grows a loose MeshData, which
 * SetData() validates before a Mesh takes it over; Reshape() then swaps only positions and
 * normals. Both recompute the bounds and raise a revision of their own, by which users of the mesh
 * can tell a full change from a moved shape.
 */
#include "render/Mesh.h"

#include <algorithm>

#include "core/Error.h"

namespace arshow {
namespace {

void RequireLength(const auto& list, std::size_t vertices, const char* what) {
    // An empty list means that the mesh lacks this attribute, which is allowed.
    if (!list.empty() && list.size() != vertices) {
        throw Error("A mesh of {} vertices has {} {}", vertices, list.size(), what);
    }
}

void Validate(const MeshData& data) {
    const std::size_t vertices = data.positions.size();
    RequireLength(data.normals, vertices, "normals");
    RequireLength(data.uvs, vertices, "texture coordinates");
    RequireLength(data.colors, vertices, "colours");
    RequireLength(data.joints, vertices, "sets of joints");
    RequireLength(data.weights, vertices, "sets of weights");
    for (const MorphTarget& target : data.morphTargets) {
        RequireLength(target.positions, vertices, "morphed positions");
        RequireLength(target.normals, vertices, "morphed normals");
    }
    if (data.indices.size() % 3 != 0)
        throw Error("A mesh's {} indices are not triangles", data.indices.size());
    // The maximum of an empty list is undefined, hence the first test. With 4 vertices, index 3
    // passes and 4 throws.
    if (!data.indices.empty() && std::ranges::max(data.indices) >= vertices) {
        throw Error("A mesh of {} vertices has an index out of range", vertices);
    }
}

Bounds BoundsOf(const std::vector<Vector3>& points) {
    if (points.empty()) return {};
    // Starts at a real point, not at zero, or a mesh away from the origin would get a box that
    // reaches back to it.
    Vector3 min = points.front();
    Vector3 max = min;
    for (const Vector3& point : points) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Bounds::Between(min, max);
}

}  // namespace

// Normals, joints and weights are not extended, so data that already has some would fail
// Validate() afterwards.
void MeshData::AddQuad(const std::array<Vector3, 4>& corners, Rect uv, Color color) {
    const auto first = static_cast<std::uint32_t>(positions.size());
    positions.insert(positions.end(), corners.begin(), corners.end());
    uvs.insert(uvs.end(), {uv.min, {uv.max.x, uv.min.y}, uv.max, {uv.min.x, uv.max.y}});
    colors.insert(colors.end(), 4, ToLinear(color));
    // Clockwise from the front: after 4 earlier vertices the triangles are 4, 6, 5 and 4, 7, 6.
    indices.insert(indices.end(), {first, first + 2, first + 1, first, first + 3, first + 2});
}

void MeshData::AddQuad(Rect area, Rect uv, Color color) {
    AddQuad({Vector3(area.min, 0), {area.max.x, area.min.y, 0}, {area.max, 0}, {area.min.x, area.max.y, 0}},
            uv, color);
}

Mesh::Mesh(MeshData data) { SetData(std::move(data)); }

void Mesh::SetData(MeshData newData) {
    // Comes before any change, so that a throw leaves the old mesh whole.
    Validate(newData);
    data = std::move(newData);
    bounds = BoundsOf(data.positions);
    ++dataRevision;
}

void Mesh::Reshape(std::vector<Vector3> positions, std::vector<Vector3> normals) {
    // Equal counts keep the indices and the other lists valid, so no full validation is needed. A
    // mesh without normals must be given none.
    if (positions.size() != data.positions.size() || normals.size() != data.normals.size()) {
        throw Error("A mesh cannot be reshaped to another number of vertices");
    }
    data.positions = std::move(positions);
    data.normals = std::move(normals);
    bounds = BoundsOf(data.positions);
    ++shapeRevision;
}

}  // namespace arshow
