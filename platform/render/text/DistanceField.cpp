/*
 * Finds the points where a shape's outline crosses the grid of fine pixels and enters each into
 * the coarse texels around it as a squared distance, of which the least stays. Only at the end
 * does it take the roots and give them a sign, by looking at the shape itself.
 */
#include "render/text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace arshow {
namespace {

constexpr float kHalf = 127.5f;

/// Where the outline passes between neighbouring pixels, in pixels from the top-left corner.
std::vector<Vector2> OutlinePoints(const Picture& shape) {
    std::vector<Vector2> points;
    for (int y = 0; y + 1 < shape.size.y; ++y) {
        const std::uint8_t* row = shape.At(0, y);
        const std::uint8_t* below = shape.At(0, y + 1);
        for (int x = 0; x + 1 < shape.size.x; ++x) {
            const auto look = [&](int neighbour, Vector2 way) {
                if (row[x] / 128 == neighbour / 128) return;
                // The two values lie on different sides of 128, so the divisor is never 0. From 0
                // to 255 the step is 127.5 / 255 = 0.5, which puts the point on the edge between
                // the two pixels.
                points.push_back(Vector2(x, y) + 0.5f + way * (kHalf - row[x]) / float(neighbour - row[x]));
            };
            look(row[x + 1], {1, 0});
            look(below[x], {0, 1});
        }
    }
    return points;
}

/// The mean of the four pixels that meet at a corner.
bool IsInside(const Picture& shape, Size corner) {
    const std::uint8_t* above = shape.At(corner.x - 1, corner.y - 1);
    const std::uint8_t* below = shape.At(corner.x - 1, corner.y);
    return above[0] + above[1] + below[0] + below[1] > 4 * kHalf;
}

}  // namespace

Picture DistanceField(const Picture& shape, int fineness, int spread) {
    Picture field(shape.size / fineness, PixelFormat::Grey);
    // Starting at the square of `spread` keeps `share` within 1, so the result fits a byte even
    // where no point reaches.
    std::vector<float> squares(field.pixels.size(), float(spread * spread));
    for (const Vector2& fine : OutlinePoints(shape)) {
        // Taking off a half puts texel centres at whole numbers: with a fineness of 4, fine 4
        // becomes 0.5, midway between texels 0 and 1.
        const Vector2 point = fine / float(fineness) - 0.5f;
        const Size from = glm::max(Size(point) - spread + 1, 0);
        const Size to = glm::min(Size(point) + spread + 1, field.size);
        for (int y = from.y; y < to.y; ++y) {
            float* row = &squares[std::size_t(y) * field.size.x];
            for (int x = from.x; x < to.x; ++x) {
                row[x] = std::min(row[x], (x - point.x) * (x - point.x) + (y - point.y) * (y - point.y));
            }
        }
    }

    for (int i = 0; i < std::ssize(squares); ++i) {
        // IsInside() also reads the pixels before this corner, so `fineness` must be at least 2.
        const Size middle = Size(i % field.size.x, i / field.size.x) * fineness + fineness / 2;
        const float share = std::sqrt(squares[i]) / float(spread);
        field.pixels[i] = static_cast<std::uint8_t>(
            std::lround(kHalf + kHalf * (IsInside(shape, middle) ? share : -share)));
    }
    return field;
}

}  // namespace arshow
