#include "render/passes/ViewPainter.h"

namespace arshow::passes {
namespace {

Rect AreaOf(std::span<const VisibleItem> items) {
    Rect all = items.front().area;
    for (const VisibleItem& each : items)
        all = {glm::min(all.min, each.area.min), glm::max(all.max, each.area.max)};
    return all;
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
    pass.shadow = shadowMap.Draw(painter, view.lighting.ShadowCaster(), list, visible);
    if (!pass.shadow) {
        std::erase_if(visible, [](const VisibleItem& each) {
            return each.item->material->shading == Shading::ShadowCatcher;
        });
    }

    pass.targetSize = Bind(target);
    if (visible.empty()) return PaintBackground(view, pass.targetSize);

    // Without a background the canvas would not know what the edges are to blend into.
    const bool isSmooth = view.smoothEdges && (view.backdrop || view.background);
    if (isSmooth) {
        const Rect area = AreaOf(visible);
        if (area.Size() != Vector2(1)) PaintBackground(view, pass.targetSize);
        smoothCanvas.Begin(pass.targetSize, area);
    } else {
        painter.CopyOf(target).NeedDepth();
    }
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    PaintBackground(view, pass.targetSize);
    for (const VisibleItem& each : visible) {
        painter.Paint(*each.item, pass, each.writesDepth ? DepthUse::TestAndWrite : DepthUse::Test);
    }
    if (isSmooth) {
        Bind(target);
        smoothCanvas.End();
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
    const Pass pass{.toClip = Compose({-1, -1, 0}, {}, {2.0f / Vector2(target.Dimensions()), 0}),
                    .targetSize = Bind(target)};
    for (const DrawList::Entry& entry : list.Entries()) {
        if (!IsLeftOut(entry.item, target)) painter.Paint(entry.item, pass, DepthUse::None);
    }
}

void ViewPainter::PaintQuad(RenderTexture& target, Rect area, const Shared<Material>& material) {
    if (!IsLeftOut({.material = material}, target)) painter.PaintQuad(area, material, Bind(target));
}

void ViewPainter::Clear(RenderTexture& target, Color color) {
    Bind(target);
    Fill(color);
}

}  // namespace arshow::passes
