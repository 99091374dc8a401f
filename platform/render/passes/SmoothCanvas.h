#pragma once

#include "render/Texture.h"
#include "render/gl/Handle.h"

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
    gl::FramebufferHandle framebuffer;
    gl::RenderbufferHandle color;
    gl::RenderbufferHandle depth;
    Size size;
};

}  // namespace arshow::passes
