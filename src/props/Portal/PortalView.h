#pragma once

#include "render/Camera.h"

namespace arshow {

/// Has a camera draw into a texture of the screen's size, and a material, if there is one, show that texture.
Shared<RenderTexture> ShowViewOn(Camera& camera, const Shared<Material>& material);

}  // namespace arshow
