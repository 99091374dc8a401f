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

void SmoothCanvas::Bind(Size targetSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    if (glm::max(size, targetSize) == size) return;
    size = glm::max(size, targetSize);
    Attach(color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void SmoothCanvas::Resolve(const TexelRegion& region) {
    const auto& [from, to] = region;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace arshow::passes
