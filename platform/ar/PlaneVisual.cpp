#include "ar/PlaneVisual.h"

#include <numeric>

#include "ar/Planes.h"

namespace arshow {
namespace {

constexpr float kFadeMetres = 0.4f;

/// A fan from the middle to an inner ring, and a band from there to the outline. Its material has to be
/// double-sided, because an outline may run either way round.
MeshData FadingMesh(const std::vector<Vector2>& outline) {
    MeshData mesh;
    const auto add = [&](Vector2 point, float alpha) {
        mesh.positions.emplace_back(point.x, 0, point.y);
        mesh.uvs.push_back(point);
        mesh.colors.emplace_back(1, 1, 1, alpha);
    };
    const std::uint32_t count = outline.size(), middleIndex = 2 * count;
    const Vector2 middle = std::accumulate(outline.begin(), outline.end(), Vector2()) / float(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        const float reach = glm::max(glm::distance(outline[i], middle), kFadeMetres);
        add(glm::mix(outline[i], middle, kFadeMetres / reach), 1);
        add(outline[i], 0);
        const std::uint32_t inner = 2 * i, next = 2 * ((i + 1) % count);
        mesh.indices.insert(mesh.indices.end(),
                            {middleIndex, inner, next, inner, inner + 1, next + 1, inner, next + 1, next});
    }
    add(middle, 1);
    return mesh;
}

}  // namespace

void PlaneVisual::Show(int planeId) {
    plane = planeId;
    Update();
}

void PlaneVisual::Update() {
    const DevicePlane* seen = plane ? FindPlane(*plane) : nullptr;
    if (!seen || seen->polygon.empty()) {
        outline.clear();
        mesh = nullptr;
        return;
    }
    Self()->SetWorldPose(seen->pose);
    if (seen->polygon == outline) return;
    outline = seen->polygon;
    if (!mesh) mesh = Make<Mesh>();
    mesh->SetData(FadingMesh(outline));
}

}  // namespace arshow
