#pragma once

#include "render/passes/Painter.h"
#include "render/passes/Visibility.h"

namespace arshow::passes {

/// The depth of the casters as the light sees them, fitted closely around those whose shadows can be seen.
class ShadowMap {
public:
    /// Draws the map and binds it for reading. Nothing when no shadow falls on anything in view.
    std::optional<Shadow> Draw(Painter& painter, const Lighting::Caster& light, const DrawList& list,
                               std::span<const VisibleItem> visible, Size targetSize);

private:
    void Begin(int side);

    gl::Image depth;
    gl::FramebufferHandle framebuffer;
};

}  // namespace arshow::passes
