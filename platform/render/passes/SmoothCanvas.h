#pragma once

#include "render/passes/Painter.h"

namespace arshow {

/// A frame buffer with several samples for each pixel. It stands in for only that part of a target in which
/// there are edges to smooth, since every pixel of it is dear.
class SmoothCanvas {
public:
    /// Takes over a part of the target, given in the unit square, with what is drawn there and a clear depth.
    void Begin(Painter& painter, const Shared<RenderTexture>& target, Rect area);
    /// Gives that part back.
    void End(Painter& painter, const RenderTexture& target);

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

}  // namespace arshow
