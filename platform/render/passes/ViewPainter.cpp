#include "render/passes/ViewPainter.h"

namespace arshow {
namespace {

Rect AreaOf(std::span<const VisibleItem> items) {
    Rect all = items.front().area;
    for (const VisibleItem& each : items) all = {glm::min(all.min, each.area.min), glm::max(all.max, each.area.max)};
    return all;
}

}  // namespace

void ViewPainter::PaintView(RenderTexture& target, const DrawList& list, const View& view) {
    const Pose toEye = list.Eye().Inverse();
    Pass pass{view.projection * Compose(toEye.position, toEye.rotation), list.Eye().position, {}, view.lighting};
    std::vector<VisibleItem> visible = VisibleItems(list, pass.toClip, target);
    pass.shadow = shadowMap.Draw(painter, view.lighting.ShadowCaster(), list, visible);
    if (!pass.shadow) {
        std::erase_if(visible, [](const VisibleItem& each) {
            return each.item->material->shading == Shading::ShadowCatcher;
        });
    }

    pass.targetSize = Bind(target);
    const bool isSmooth = view.smoothEdges && !visible.empty();
    if (!visible.empty() && !isSmooth) {
        painter.CopyOf(target).NeedDepth();
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    if (view.backdrop) {
        PaintQuad(target, {{0, 0}, {1, 1}}, view.backdrop);
    } else if (view.background) {
        Clear(target, *view.background);
    }

    if (isSmooth) smoothCanvas.Begin(painter, Shared<RenderTexture>(std::shared_ptr<RenderTexture>(&target, [](auto*){})), AreaOf(visible));
    for (const VisibleItem& each : visible) {
        painter.Paint(*each.item, pass, each.writesDepth ? DepthUse::TestAndWrite : DepthUse::Test);
    }
    if (isSmooth) smoothCanvas.End(painter, target);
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
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace arshow
