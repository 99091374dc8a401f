#pragma once

#include <glm/mat3x3.hpp>

#include "render/Texture.h"

namespace arshow::passes {

/// From a place in the upright picture to the place in the frame's planes, both from the top left.
glm::mat3 UprightToFrame(const VideoFrame& frame);

/// From the values of the three planes, and a one, to sRGB.
Matrix PlanesToColor(const VideoFrame& frame);

}  // namespace arshow::passes
