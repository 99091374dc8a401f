#pragma once

#include "render/gl/Renderbuffer.h"
#include "render/passes/ShadowMap.h"
#include "render/passes/SmoothCanvas.h"

namespace arshow::passes {

/// How a list is to be seen.
struct View {
    Matrix projection;
    Lighting lighting;
    /// What fills the target first: the backdrop, a picture cropped to its shape, else the colour, else
    /// nothing.
    Shared<Material> backdrop;
    std::optional<Color> background;
    bool smoothEdges = false;
};

/// Draws whole lists into render textures.
class ViewPainter {
public:
    /// In depth, from the list's eye.
    void PaintView(RenderTexture& target, const DrawList& list, const View& view);
    /// Flat and in the given order, one unit a pixel.
    void PaintOverlay(RenderTexture& target, const DrawList& list);
    void PaintQuad(RenderTexture& target, Rect area, const Shared<Material>& material);
    void Clear(RenderTexture& target, Color color);

    /// Makes a texture what is drawn into and read from. Returns its size on the card.
    Size Bind(const RenderTexture& target) { return painter.CopyOf(target).BindAsTarget(target); }
    /// Frees the copies of resources that are gone.
    void Sweep() { painter.Sweep(); }
    void NextFrame() { painter.NextFrame(); }
    void ForgetUnusedPrograms() { painter.ForgetUnusedPrograms(); }

private:
    void PaintItems(std::span<const VisibleItem> items, const Pass& pass);
    /// Into the bound target itself, where a picture of its size need only be copied.
    void FillTarget(const View& view, Size targetSize);
    void PaintBackground(const View& view, Size targetSize);
    /// Draws a flat catcher from the light, and returns one that only looks its shadow up there.
    DrawItem WithShadowDrawn(DrawItem catcher, Pass pass);

    Painter painter;
    ShadowMap shadowMap;
    SmoothCanvas smoothCanvas;
    Shared<RenderTexture> flatShadow;
    /// One serves every target that is drawn into without the canvas, since each view clears what it uses.
    gl::Renderbuffer depth{GL_DEPTH_COMPONENT24, 0};
};

}  // namespace arshow::passes
