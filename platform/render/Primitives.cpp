/*
 * Builds the meshes of the simple shapes and shares them among their users. Flat shapes are put
 * together from unit squares by AddFace(); round ones come from AddTurned(), which sweeps an
 * outline about the y axis. Both append to the mesh they are given, so Build() can join several
 * pieces into one shape. PrimitiveMesh() builds a shape when nobody holds it yet and otherwise
 * hands out the one in use.
 */
#include <cmath>
#include <map>
#include <mutex>
#include <numbers>

#include "render/Mesh.h"

namespace arshow {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr int kSegments = 40;
constexpr int kSphereRings = 20;

/// A unit square whose middle lies `distance` along its normal.
void AddFace(MeshData& mesh, Vector3 normal, Vector3 up, float distance) {
    const Vector3 middle = normal * distance;
    // Normal and up must be perpendicular and of unit length: parallel ones give a zero cross
    // product and a square without area.
    const Vector3 x = glm::cross(normal, up) * 0.5f;
    const Vector3 y = up * 0.5f;
    mesh.AddQuad({middle - x - y, middle + x - y, middle + x + y, middle - x + y}, {{0, 0}, {1, 1}}, kWhite);
    mesh.normals.insert(mesh.normals.end(), 4, normal);
    mesh.colors.clear();
}

/// A point of an outline that is turned about the y axis: x is the distance from the axis.
struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
};

enum class Mapping { Around, FromAbove };

/// Turns an outline, given from the bottom up, about the y axis. A texture's middle faces -z.
void AddTurned(MeshData& mesh, const std::vector<OutlinePoint>& outline, Mapping mapping) {
    // The outline needs at least two points, since the height share divides by their number less
    // one.
    for (std::size_t ring = 0; ring < outline.size(); ++ring) {
        const auto& [position, normal] = outline[ring];
        // One vertex more than there are segments: the first and last lie in the same place, but
        // with u at 0 and 1, so that the texture closes without running backwards.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const Vector2 share{float(segment) / kSegments, float(ring) / float(outline.size() - 1)};
            const Vector3 outward{-std::sin(2 * kPi * share.x), 0, std::cos(2 * kPi * share.x)};
            const Vector3 point = outward * position.x + kUp * position.y;
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(point);
            mesh.normals.push_back(outward * normal.x + kUp * normal.y);
            mesh.uvs.push_back(mapping == Mapping::Around ? share : Vector2(point.x, point.z) + 0.5f);
            if (ring == 0 || segment == 0) continue;

            // The same segment one ring down, 41 vertices earlier. Each square between two rings
            // is split into two triangles. The one with its side on the lower ring is left out
            // where that ring lies on the axis, the other where the upper ring does, as they would
            // have no area. A sphere thus gets 1600 - 80 = 1520 triangles.
            const std::uint32_t below = here - kSegments - 1;
            if (outline[ring - 1].position.x > 0)
                mesh.indices.insert(mesh.indices.end(), {below - 1, here, below});
            if (position.x > 0) mesh.indices.insert(mesh.indices.end(), {below - 1, here - 1, here});
        }
    }
}

void AddBase(MeshData& mesh) {
    AddTurned(mesh, {{{0, -0.5f}, {0, -1}}, {{0.5f, -0.5f}, {0, -1}}}, Mapping::FromAbove);
}

std::vector<OutlinePoint> HalfCircle() {
    std::vector<OutlinePoint> outline;
    for (int ring = 0; ring <= kSphereRings; ++ring) {
        const float angle = kPi * float(ring) / kSphereRings;
        // The float sine of kPi is not quite zero, so the top ring is set onto the axis by hand.
        const Vector2 normal{ring == kSphereRings ? 0 : std::sin(angle), -std::cos(angle)};
        outline.push_back({normal * 0.5f, normal});
    }
    return outline;
}

/// In several rings, since one fan of triangles would shade in streaks.
std::vector<OutlinePoint> ConeSide() {
    std::vector<OutlinePoint> outline;
    for (const float height : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        // The side rises by 1 while the radius shrinks by 0.5, so (2, 1) is perpendicular to it.
        // At height 0.25 the point is (0.375, -0.25).
        outline.push_back({{(1 - height) / 2, height - 0.5f}, glm::normalize(Vector2(2, 1))});
    }
    return outline;
}

MeshData Build(Primitive primitive) {
    MeshData mesh;
    switch (primitive) {
        case Primitive::Quad:
            AddFace(mesh, -kForward, kUp, 0);
            break;
        case Primitive::Plane:
            AddFace(mesh, kUp, kForward, 0);
            break;
        case Primitive::Cube:
            for (const Vector3& side : {-kForward, kRight, kForward, -kRight}) AddFace(mesh, side, kUp, 0.5f);
            // Top and bottom need another up vector, as kUp lies along their normals.
            AddFace(mesh, kUp, kForward, 0.5f);
            AddFace(mesh, -kUp, -kForward, 0.5f);
            break;
        case Primitive::Sphere:
            AddTurned(mesh, HalfCircle(), Mapping::Around);
            break;
        case Primitive::Cylinder:
            AddBase(mesh);
            // The rims are repeated with other normals, which keeps the edges sharp. The pieces
            // follow one outline, out along the base, up the side and back in to the axis;
            // reversing one would turn its triangles over.
            AddTurned(mesh, {{{0.5f, -0.5f}, {1, 0}}, {{0.5f, 0.5f}, {1, 0}}}, Mapping::Around);
            AddTurned(mesh, {{{0.5f, 0.5f}, {0, 1}}, {{0, 0.5f}, {0, 1}}}, Mapping::FromAbove);
            break;
        case Primitive::Cone:
            AddBase(mesh);
            AddTurned(mesh, ConeSide(), Mapping::Around);
            break;
    }
    return mesh;
}

}  // namespace

Shared<Mesh> PrimitiveMesh(Primitive primitive) {
    static std::mutex mutex;
    static std::map<Primitive, std::weak_ptr<Mesh>> inUse;

    const std::lock_guard lock(mutex);
    std::shared_ptr<Mesh> mesh = inUse[primitive].lock();
    // The map holds weak pointers, so a mesh goes with its last user and is built anew when next
    // asked for. Building under the lock keeps two threads from making the same shape twice.
    if (!mesh) inUse[primitive] = mesh = std::make_shared<Mesh>(Build(primitive));
    return Shared<Mesh>(std::move(mesh));
}

}  // namespace arshow
