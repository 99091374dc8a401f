/*
 * Takes advantage of flat meshes: it finds the depth-only surface that covers most of the view and
 * shrinks shadow catchers to where the shadow map lands. Both rely on SquareToWorld, which yields
 * no matrix for a mesh that is not flat; such a mesh cannot be a curtain, and a catcher keeps its
 * whole area when there is a shadow.
 */
#include "render/passes/FlatSurfaces.h"

namespace arshow::passes {
namespace {

/// For a flat item, the mapping from the square between -1 and 1 in the xy plane onto its place in the world.
std::optional<Matrix> SquareToWorld(const DrawItem& item) {
    const Bounds& bounds = item.mesh->LocalBounds();
    for (int flat = 0; flat < 3; ++flat) {
        if (bounds.extents[flat] != 0) continue;
        // Goes round the axes in order: a mesh flat in z (2) gets x (0) and y (1).
        const int first = (flat + 1) % 3;
        const int second = (flat + 2) % 3;
        const Vector4 x = item.toWorld[first] * bounds.extents[first];
        const Vector4 y = item.toWorld[second] * bounds.extents[second];
        // A second extent of zero, or a scale of zero, makes the cross product zero and its
        // normalized form not finite, so such a mesh is refused.
        const Vector4 normal(glm::normalize(glm::cross(Vector3(x), Vector3(y))), 0);
        if (IsFinite(normal)) return Matrix(x, y, normal, item.toWorld * Vector4(bounds.center, 1));
    }
    return std::nullopt;
}

std::optional<Rect> ShadowedArea(const VisibleItem& catcher, const Pass& pass) {
    if (!pass.shadow) return std::nullopt;
    const std::optional<Matrix> toWorld = SquareToWorld(*catcher.item);
    if (!toWorld) return catcher.area;

    // The map's corners, carried along the light onto the catcher.
    const Matrix mapToSquare = glm::inverse(*toWorld) * glm::inverse(pass.shadow->fromWorld);
    // How far a point moves in the square's space per unit of depth in the map.
    const Vector3 along = mapToSquare[2];
    // Starts inside out, so that the first corner sets both. Corners are clamped to the square: if
    // all of them land at x = 3, min and max both end at 1.
    Vector3 min(1, 1, 0);
    Vector3 max(-1, -1, 0);
    for (int corner = 0; corner < 4; ++corner) {
        const Vector3 start = mapToSquare * Vector4(corner & 1, corner >> 1, 0, 1);
        // Slides the corner along the light to z = 0, the catcher's plane. With start.z = 2 and
        // along.z = -4 it moves by half of `along`.
        const Vector3 hit = start - along * (start.z / along.z);
        // Light that runs parallel to the catcher divides by zero, and then the area stays as it
        // is.
        if (!IsFinite(hit)) return catcher.area;
        min = glm::min(min, glm::max(hit, -1.0f));
        max = glm::max(max, glm::min(hit, 1.0f));
    }
    return AreaInView(Bounds::Between(min, max), pass.toClip * *toWorld);
}

}  // namespace

std::optional<Curtain> FindCurtain(std::span<const VisibleItem> visible, Vector3 eye) {
    std::optional<Matrix> largest;
    float largestArea = 0;
    for (const VisibleItem& each : visible) {
        const float area = each.area.Size().x * each.area.Size().y;
        // The cheap tests come before the matrix is worked out. Of equal areas the earlier item
        // wins, and one without area is never chosen.
        if (each.item->material->shading != Shading::DepthOnly || area <= largestArea) continue;
        if (const auto toWorld = SquareToWorld(*each.item)) {
            largest = toWorld;
            largestArea = area;
        }
    }
    if (!largest) return std::nullopt;
    const Matrix fromWorld = glm::inverse(*largest);
    return Curtain{fromWorld, fromWorld * Vector4(eye, 1)};
}

VisibleItem* FindFlatCatcher(std::span<VisibleItem> visible, float leastArea) {
    for (VisibleItem& each : visible) {
        if (each.item->material->shading != Shading::ShadowCatcher) continue;
        if (each.area.Size().x * each.area.Size().y >= leastArea && SquareToWorld(*each.item)) return &each;
    }
    return nullptr;
}

void ConfineCatchers(std::vector<VisibleItem>& visible, const Pass& pass) {
    for (VisibleItem& each : visible) {
        if (each.item->material->shading != Shading::ShadowCatcher) continue;
        each.area = ShadowedArea(each, pass).value_or(Rect{});
    }
    // Erasing moves the items behind, so a pointer from FindFlatCatcher must not be kept across
    // this.
    std::erase_if(visible, [](const VisibleItem& each) { return each.area.Size() == Vector2(0); });
}

}  // namespace arshow::passes
