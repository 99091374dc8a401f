/*
 * Decides which items of a list a view draws, and in which order. VisibleItems drops those that
 * IsLeftOut rejects or whose box AreaInView finds out of view, then sorts the rest by material
 * order, stage and distance from the eye.
 */
#include "render/passes/Visibility.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "render/passes/Painter.h"

namespace arshow::passes {
namespace {

// The order matters: it is the drawing order within a material order, and VisibleItems takes
// everything up to Opaque as solid.
enum class Stage { DepthOnly, Opaque, Shadows, Blended };

Stage StageOf(const DrawList::Entry& entry) {
    const Material& material = *entry.item.material;
    if (entry.layersCenter) return Stage::Blended;
    if (material.shading == Shading::DepthOnly) return Stage::DepthOnly;
    if (material.shading == Shading::ShadowCatcher) return Stage::Shadows;
    return IsBlended(material) ? Stage::Blended : Stage::Opaque;
}

}  // namespace

std::optional<Rect> AreaInView(const Bounds& bounds, const Matrix& toClip) {
    Vector3 withinLower(-1);
    Vector3 withinUpper(-1);
    Rect area{Vector2(1), Vector2(0)};
    // The three bits of `corner` choose the sides: 5 is binary 101 and gives (1, -1, 1).
    for (int corner = 0; corner < 8; ++corner) {
        const Vector3 side = Vector3(corner & 1, corner >> 1 & 1, corner >> 2) * 2.0f - 1.0f;
        const Vector4 clip = toClip * Vector4(bounds.center + bounds.extents * side, 1);
        if (!IsFinite(clip)) return std::nullopt;
        // Keeps, for each of the six planes, the largest signed distance of any corner. If one is
        // still negative at the end, the whole box lies beyond that plane.
        withinLower = glm::max(withinLower, clip.w + Vector3(clip));
        withinUpper = glm::max(withinUpper, clip.w - Vector3(clip));

        const Vector2 point = Vector2(clip) / clip.w * 0.5f + 0.5f;
        // A corner level with the eye or behind it has no meaningful projection, so the area grows
        // to the whole square.
        const Rect reach = clip.w > 0 ? Rect{point, point} : Rect{Vector2(0), Vector2(1)};
        area = {glm::min(area.min, reach.min), glm::max(area.max, reach.max)};
    }
    const Vector3 within = glm::min(withinLower, withinUpper);
    if (std::min({within.x, within.y, within.z}) < 0) return std::nullopt;
    return Rect{glm::max(area.min, 0.0f), glm::min(area.max, 1.0f)};
}

bool IsLeftOut(const DrawItem& item, const Texture& target) {
    const Material& material = *item.material;
    // Zero alpha hides only what is blended; an opaque item is kept.
    if (IsBlended(material) && material.color.a * item.tint.a <= 0) return true;
    return (item.texture ? item.texture : material.texture).Get() == &target ||
           material.mask.Get() == &target;
}

std::vector<VisibleItem> VisibleItems(const DrawList& list, const Matrix& toClip, const Texture& target) {
    using Rank = std::tuple<int, Stage, float>;
    std::vector<std::pair<Rank, VisibleItem>> ranked;
    for (const DrawList::Entry& entry : list.Entries()) {
        const DrawItem& item = entry.item;
        if (IsLeftOut(item, target)) continue;
        const Bounds& bounds = item.mesh->LocalBounds();
        const std::optional<Rect> area = AreaInView(bounds, toClip * item.toWorld);
        if (!area) continue;

        const Stage stage = StageOf(entry);
        const Vector3 center = entry.layersCenter.value_or(Vector3(item.toWorld * Vector4(bounds.center, 1)));
        const float distance = glm::distance(center, list.Eye().position);
        // Solid things go from front to back, so that what they hide is never shaded.
        const bool isSolid = stage <= Stage::Opaque;
        // Negated distances put the farthest first: at 5 and 2, -5 sorts before -2, so the nearer
        // one blends over it.
        ranked.push_back(
            {{entry.layersCenter ? 0 : item.material->order, stage, isSolid ? distance : -distance},
             {&item, *area, isSolid}});
    }
    // Stable, so that entries of equal rank, such as layers with the same centre, keep their order
    // in the list.
    std::ranges::stable_sort(ranked, {}, &std::pair<Rank, VisibleItem>::first);

    std::vector<VisibleItem> visible;
    visible.reserve(ranked.size());
    for (const auto& each : ranked) visible.push_back(each.second);
    return visible;
}

}  // namespace arshow::passes
