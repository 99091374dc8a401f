#pragma once

#include "render/Texture.h"
#include "render/gl/Renderbuffer.h"

namespace arshow::passes {

/// A frame buffer with several samples for each pixel. It stands in for only that part of a target in which
/// there are edges to smooth, since every pixel of it is dear.
class SmoothCanvas {
public:
    /// Takes the place of the bound target.
    void Bind(Size targetSize);
    /// Copies a region into the target, which has to be bound again.
    void Resolve(const TexelRegion& region);

private:
    /// What every OpenGL ES 3.0 card can do.
    static constexpr int kSamples = 4;

    gl::FramebufferHandle framebuffer;
    gl::Renderbuffer color{GL_RGBA8, kSamples};
    gl::Renderbuffer depth{GL_DEPTH_COMPONENT24, kSamples};
};

}  // namespace arshow::passes
