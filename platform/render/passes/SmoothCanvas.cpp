#include "render/passes/SmoothCanvas.h"

namespace arshow {
namespace {

/// What every OpenGL ES 3.0 card can do.
constexpr int kSamples = 4;

void Attach(gl::RenderbufferHandle& buffer, GLenum attachment, GLenum format, Size size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

void SmoothCanvas::Begin(Painter& painter, const Shared<RenderTexture>& target, Rect area) {
    const Size whole = painter.CopyOf(*target).BindAsTarget(*target);
    from = glm::floor(Vector2(area.min.x, 1 - area.max.y) * Vector2(whole));
    to = glm::ceil(Vector2(area.max.x, 1 - area.min.y) * Vector2(whole));

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    Reserve(whole);
    glEnable(GL_SCISSOR_TEST);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    glClear(GL_DEPTH_BUFFER_BIT);

    const auto drawnSoFar = MakeFlatMaterial(target);
    drawnSoFar->blending = Blending::Opaque;
    painter.PaintQuad({{0, 0}, {1, 1}}, drawnSoFar, whole);
}

void SmoothCanvas::End(Painter& painter, const RenderTexture& target) {
    painter.CopyOf(target).BindAsTarget(target);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void SmoothCanvas::Reserve(Size wanted) {
    if (glm::max(size, wanted) == size) return;
    size = glm::max(size, wanted);
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

}  // namespace arshow
