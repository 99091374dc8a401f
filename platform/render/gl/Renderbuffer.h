#pragma once

#include "core/Math.h"
#include "render/gl/Handle.h"

namespace arshow::gl {

/// A render buffer that grows to fit the largest target it has served, and is never made smaller.
class Renderbuffer {
public:
    Renderbuffer(GLenum format, int samples) : format(format), samples(samples) {}

    /// Attaches it to the bound frame buffer, at least `wanted` large.
    void Attach(GLenum attachment, Size wanted) {
        glBindRenderbuffer(GL_RENDERBUFFER, handle.Id());
        if (glm::max(size, wanted) != size) {
            size = glm::max(size, wanted);
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        }
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, handle.Id());
    }

private:
    RenderbufferHandle handle;
    GLenum format;
    int samples;
    Size size{0, 0};
};

}  // namespace arshow::gl
