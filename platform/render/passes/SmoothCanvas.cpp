#include "render/passes/SmoothCanvas.h"

namespace arshow::passes {
namespace {

/// What every OpenGL ES 3.0 card can do.
constexpr int kSamples = 4;

void Attach(gl::RenderbufferHandle& buffer, GLenum attachment, GLenum format, Size size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

}  // namespace

void SmoothCanvas::Begin(Size targetSize, Rect area) {
    from = glm::floor(Vector2(area.min.x, 1 - area.max.y) * Vector2(targetSize));
    to = glm::ceil(Vector2(area.max.x, 1 - area.min.y) * Vector2(targetSize));
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    Reserve(targetSize);
    glEnable(GL_SCISSOR_TEST);
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
}

void SmoothCanvas::End() {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

void SmoothCanvas::Reserve(Size wanted) {
    if (glm::max(size, wanted) == size) return;
    size = glm::max(size, wanted);
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

}  // namespace arshow::passes
