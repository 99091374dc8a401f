#pragma once

#include <algorithm>
#include <glm/mat3x3.hpp>

#include "core/Math.h"

namespace arshow {

/// Whether a mapping turns things into their mirror images.
inline bool Mirrors(const Matrix& mapping) { return glm::determinant(glm::mat3(mapping)) < 0; }

/// What carries normals along with a mapping, keeping them near length one. It needs no inverse, so it is
/// finite at zero scale too.
inline glm::mat3 NormalMatrix(const Matrix& mapping) {
    const glm::mat3 axes(mapping);
    const glm::mat3 faces{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]),
                          glm::cross(axes[0], axes[1])};
    const float largest = std::max({glm::length(faces[0]), glm::length(faces[1]), glm::length(faces[2])});
    return largest > 0 ? faces * ((Mirrors(mapping) ? -1 : 1) / largest) : glm::mat3(1);
}

}  // namespace arshow
