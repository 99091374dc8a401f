#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Math.h"
#include "render/Identity.h"
#include "scene/Resource.h"

namespace arshow {

/// Offsets that a weight adds to a mesh's vertices.
struct MorphTarget {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
};

/// Every list but `positions` and `indices` is empty or has one entry for each position.
struct MeshData {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<Vector4> colors;  ///< Linear, with straight alpha.
    std::vector<std::array<std::uint16_t, 4>> joints;
    std::vector<Vector4> weights;
    std::vector<MorphTarget> morphTargets;
    /// Three for each triangle, clockwise as seen from its front.
    std::vector<std::uint32_t> indices;

    /// Adds two triangles. The corners go lower left, lower right, upper right, upper left as seen from the
    /// front.
    void AddQuad(const std::array<Vector3, 4>& corners, Rect uv, Color color);
    /// The same in the xy plane, facing -z.
    void AddQuad(Rect area, Rect uv, Color color);
};

/// Triangles to draw or to cast rays at. In a template: the name of a primitive, in lower case.
class Mesh final : public Resource {
public:
    Mesh() = default;
    /// Throws when an index or a list's length is out of range.
    explicit Mesh(MeshData data);

    const MeshData& Data() const { return data; }
    /// For meshes that change from frame to frame.
    void SetData(MeshData data);
    /// Moves the vertices and keeps all else, which is cheaper than SetData().
    void Reshape(std::vector<Vector3> positions, std::vector<Vector3> normals);
    const Bounds& LocalBounds() const { return bounds; }

    const Identity& Id() const { return identity; }
    /// These count the calls of SetData() and of Reshape().
    unsigned DataRevision() const { return dataRevision; }
    unsigned ShapeRevision() const { return shapeRevision; }

private:
    Identity identity;
    MeshData data;
    Bounds bounds;
    unsigned dataRevision = 0;
    unsigned shapeRevision = 0;
};

/// Each is centred and one unit across. A quad stands in the xy plane and faces -z, the side of a tracked
/// picture's viewer; a plane lies in the xz plane and faces up; a cylinder's and a cone's axis is y.
enum class Primitive { Quad, Plane, Cube, Sphere, Cylinder, Cone };

Shared<Mesh> PrimitiveMesh(Primitive primitive);

}  // namespace arshow
