/*
 * Draws a list into a render texture, either in depth with shadows and smooth edges or flat as an
 * overlay. PaintView first finds the visible items, then draws the shadow map from them, and only
 * then binds the target, because the shadow steps bind frame buffers of their own. Items are drawn
 * either through the multisampled canvas, which is resolved into the target, or straight into the
 * target with the shared depth buffer.
 */
#include "render/passes/ViewPainter.h"

#include "render/passes/FlatSurfaces.h"

namespace arshow::passes {
namespace {

/// The pixels in which the items can change a colour.
TexelRegion ColoredRegion(std::span<const VisibleItem> items, Size targetSize) {
    // Starts inside out, so that the first area replaces it. If no item has colour it stays so,
    // and the region's start lies beyond its end.
    Rect all{Vector2(1), Vector2(0)};
    for (const VisibleItem& each : items) {
        if (each.item->material->shading == Shading::DepthOnly) continue;
        all = {glm::min(all.min, each.area.min), glm::max(all.max, each.area.max)};
    }
    // Areas have y up while rows count from the top, so y is flipped. In a target 100 pixels high,
    // 0.2 to 0.505 becomes rows 49 to 80; rounding outwards keeps pixels that are only partly
    // covered.
    return {glm::floor(Vector2(all.min.x, 1 - all.max.y) * Vector2(targetSize)),
            glm::ceil(Vector2(all.max.x, 1 - all.min.y) * Vector2(targetSize))};
}

/// Keeps drawing within a region, and clears the depth there.
void BeginRegion(const TexelRegion& region) {
    // The scissor also limits glClear, so a background meant for the whole target has to be filled
    // before this. The depth mask has to be on, or the clear would leave the depth as it was.
    glEnable(GL_SCISSOR_TEST);
    glScissor(region.from.x, region.from.y, region.Extent().x, region.Extent().y);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

/// The filter of a soft shadow is dear. On a flat catcher that covers many more pixels than the map has
/// texels, it is better run once for each texel.
VisibleItem* FindDearCatcher(std::span<VisibleItem> visible, const Pass& pass, Size targetSize) {
    if (!pass.shadow || !pass.shadow->isSoft) return nullptr;
    // A map of 384 texels a side and a target of 768 by 768 pixels give a threshold of 2 * 0.5 *
    // 0.5 = 0.5.
    const Vector2 mapShare = Vector2(pass.shadow->size) / Vector2(targetSize);
    return FindFlatCatcher(visible, 2 * mapShare.x * mapShare.y);
}

void Fill(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void ViewPainter::PaintView(RenderTexture& target, const DrawList& list, const View& view) {
    const Pose toEye = list.Eye().Inverse();
    Pass pass{
        view.projection * Compose(toEye.position, toEye.rotation), list.Eye().position, {}, view.lighting};
    std::vector<VisibleItem> visible = VisibleItems(list, pass.toClip, target);
    pass.shadow = shadowMap.Draw(painter, view.lighting.ShadowCaster(), list, visible, target.Dimensions());
    ConfineCatchers(visible, pass);

    // Declared out here because `visible` points to it until the items are painted.
    DrawItem quickCatcher;
    if (VisibleItem* catcher = FindDearCatcher(visible, pass, target.Dimensions())) {
        quickCatcher = WithShadowDrawn(*catcher->item, pass);
        catcher->item = &quickCatcher;
    }

    pass.targetSize = Bind(target);
    const TexelRegion region = ColoredRegion(visible, pass.targetSize);
    if (region.IsEmpty()) return FillTarget(view, pass.targetSize);

    // Without a background the canvas would not know what the edges are to blend into.
    if (view.smoothEdges && (view.backdrop || view.background)) {
        // Pixels outside the region never pass through the canvas, so they get their background
        // here. When the region is the whole target, the resolve overwrites everything and this
        // fill would be wasted.
        if (region.Extent() != pass.targetSize) FillTarget(view, pass.targetSize);
        smoothCanvas.Bind(pass.targetSize);
        BeginRegion(region);
        PaintBackground(view, pass.targetSize);
        PaintItems(visible, pass);
        // Resolve sets only the read side, so the target has to be bound again to receive the
        // pixels.
        Bind(target);
        smoothCanvas.Resolve(region);
    } else {
        depth.Attach(GL_DEPTH_ATTACHMENT, pass.targetSize);
        FillTarget(view, pass.targetSize);
        BeginRegion(region);
        PaintItems(visible, pass);
    }
}

void ViewPainter::PaintItems(std::span<const VisibleItem> items, const Pass& pass) {
    for (const VisibleItem& each : items) {
        painter.Paint(*each.item, pass, each.writesDepth ? DepthUse::TestAndWrite : DepthUse::Test);
    }
}

// Needs `pass.shadow` to be set, which FindDearCatcher has checked. The pass is a copy, so the new
// toClip does not reach the caller's.
DrawItem ViewPainter::WithShadowDrawn(DrawItem catcher, Pass pass) {
    const auto& shadow = pass.shadow.value();
    if (!flatShadow || flatShadow->Dimensions() != shadow.size) flatShadow = Make<RenderTexture>(shadow.size);
    // Also binds the texture, so the catcher is painted into it. Texels that the catcher misses
    // stay fully transparent.
    Clear(*flatShadow, {0, 0, 0, 0});
    // Without depth, so that nothing is cut off for lying beyond the casters.
    pass.toClip = Compose({}, {}, {1, 1, 0}) * shadow.toClip;
    painter.Paint(catcher, pass, DepthUse::None);
    catcher.texture = flatShadow;
    return catcher;
}

void ViewPainter::FillTarget(const View& view, Size targetSize) {
    const auto picture = view.backdrop ? view.backdrop->texture.As<PictureTexture>() : nullptr;
    if (picture && picture->Dimensions() == targetSize && picture->Format() == PixelFormat::Rgba) {
        painter.CopyOf(*picture).CopyIntoTarget(*picture);
    } else {
        PaintBackground(view, targetSize);
    }
}

void ViewPainter::PaintBackground(const View& view, Size targetSize) {
    if (view.backdrop) {
        painter.PaintQuad({{0, 0}, {1, 1}}, view.backdrop, targetSize);
    } else if (view.background) {
        Fill(*view.background);
    }
}

void ViewPainter::PaintOverlay(RenderTexture& target, const DrawList& list) {
    // Maps pixels to clip space: in a target 200 wide, x = 0, 100 and 200 become -1, 0 and 1. All
    // depths become 0.
    const Pass pass{.toClip = Compose({-1, -1, 0}, {}, {2.0f / Vector2(target.Dimensions()), 0}),
                    .targetSize = Bind(target)};
    for (const DrawList::Entry& entry : list.Entries()) {
        if (!IsLeftOut(entry.item, target)) painter.Paint(entry.item, pass, DepthUse::None);
    }
}

void ViewPainter::PaintQuad(RenderTexture& target, Rect area, const Shared<Material>& material) {
    // The bare item lets IsLeftOut catch a material that shows the target itself; then nothing is
    // bound or drawn.
    if (!IsLeftOut({.material = material}, target)) painter.PaintQuad(area, material, Bind(target));
}

void ViewPainter::Clear(RenderTexture& target, Color color) {
    Bind(target);
    Fill(color);
}

}  // namespace arshow::passes
