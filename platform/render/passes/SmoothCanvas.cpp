/*
 * Lets a view be drawn with several samples a pixel, then merges them into the target.
 */
#include "render/passes/SmoothCanvas.h"

namespace arshow::passes {

void SmoothCanvas::Bind(Size targetSize) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    color.Attach(GL_COLOR_ATTACHMENT0, targetSize);
    depth.Attach(GL_DEPTH_ATTACHMENT, targetSize);
}

void SmoothCanvas::Resolve(const TexelRegion& region) {
    const auto& [from, to] = region;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer.Id());
    // OpenGL ES 3.0 resolves samples only between equal rectangles, hence the repeated corners.
    glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

}  // namespace arshow::passes
