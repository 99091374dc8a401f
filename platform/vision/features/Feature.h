#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "core/Math.h"

namespace arshow {

/// The look of a feature's surroundings, as 256 comparisons of brightness.
using Descriptor = std::array<std::uint64_t, 4>;

/// In how many bits two descriptors differ: mostly under 60 for two views of one place, about 128 by chance.
inline int Distance(const Descriptor& a, const Descriptor& b) {
    return std::popcount(a[0] ^ b[0]) + std::popcount(a[1] ^ b[1]) + std::popcount(a[2] ^ b[2]) +
           std::popcount(a[3] ^ b[3]);
}

/// A place in a picture that can be told again in another.
struct Feature {
    Vector2 at;       ///< A pixel position, as Intrinsics has them.
    float scale = 1;  ///< How many of the picture's pixels make one pixel of the level it was found in.
    float angle = 0;  ///< Radians from +x towards +y, so clockwise in the picture.
    Descriptor descriptor{};
};

}  // namespace arshow
