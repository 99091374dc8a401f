#pragma once

#include "core/Math.h"
#include "render/gl/Handle.h"

namespace arshow::passes {

/// A frame buffer with several samples for each pixel. It stands in for only that part of a target in which
/// there are edges to smooth, since every pixel of it is dear.
class SmoothCanvas {
public:
    /// Takes the place of the bound target within an area, given in the unit square.
    void Begin(Size targetSize, Rect area);
    /// Copies that area into the target, which has to be bound again.
    void End();

private:
    void Reserve(Size wanted);

    gl::FramebufferHandle framebuffer;
    gl::RenderbufferHandle color;
    gl::RenderbufferHandle depth;
    Size size;
    /// The part in use, in pixels from the top left.
    Size from;
    Size to;
};

}  // namespace arshow::passes
