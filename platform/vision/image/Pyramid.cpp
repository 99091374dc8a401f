#include "vision/image/Pyramid.h"

#include <algorithm>
#include <vector>

#include "vision/image/WideVectors.h"

namespace arshow::targets {
namespace {

/// A row or column beyond the edge mirrors the one as far inside, as OpenCV's default border does.
int Reflected(int at, int size) { return at < 0 ? -at : at >= size ? 2 * size - 2 - at : at; }

/// Smooths a picture of at least three pixels each way by 1 4 6 4 1 and keeps every other pixel, to the same
/// values as cv::pyrDown. Every frame is halved, and this is about twice as quick where the processor has
/// wider vectors, which OpenCV leaves unused here.
ARSHOW_WIDE_VECTORS void Halve(const cv::Mat1b& picture, cv::Mat1b& half) {
    // The sizes are held here: a store of a byte might change a picture's, as far as the compiler knows.
    const int width = picture.cols, height = picture.rows, halfWidth = (width + 1) / 2;
    half.create((height + 1) / 2, halfWidth);
    // The column sums of a row of the half, with two columns mirrored at either end.
    std::vector<std::uint16_t> sums(width + 4);
    std::uint16_t* const row = sums.data() + 2;
    for (int y = 0; y < half.rows; ++y) {
        const std::uint8_t *above = picture[Reflected(2 * y - 2, height)],
                           *over = picture[Reflected(2 * y - 1, height)], *at = picture[2 * y],
                           *under = picture[Reflected(2 * y + 1, height)],
                           *below = picture[Reflected(2 * y + 2, height)];
        for (int x = 0; x < width; ++x) {
            row[x] = static_cast<std::uint16_t>(above[x] + below[x] + 4 * (over[x] + under[x]) + 6 * at[x]);
        }
        row[-2] = row[2];
        row[-1] = row[1];
        row[width] = row[width - 2];
        row[width + 1] = row[width - 3];
        std::uint8_t* const out = half[y];
        const std::uint16_t* around = row;
        for (int x = 0; x < halfWidth; ++x, around += 2) {
            constexpr int kShift = 8, kRounding = 1 << (kShift - 1);  // The weights add up to 256.
            out[x] = static_cast<std::uint8_t>(
                (around[-2] + around[2] + 4 * (around[-1] + around[1]) + 6 * around[0] + kRounding) >>
                kShift);
        }
    }
}

}  // namespace

Pyramid::Pyramid(const cv::Mat1b& picture) : levels{picture} {
    constexpr int kSmallestSide = 16;
    while (std::min(levels.back().cols, levels.back().rows) >= 2 * kSmallestSide) {
        cv::Mat1b half;
        Halve(levels.back(), half);
        levels.push_back(half);
    }
}

int Pyramid::LevelFor(double step) const {
    // Sampling blurs a little by itself, so the sharper of two levels is preferred.
    constexpr double kSharper = 1.15;
    return std::clamp(std::ilogb(step * kSharper), 0, Levels() - 1);
}

cv::Matx33d Pyramid::ToLevel(int level) {
    const double scale = 1.0 / (1 << level);
    return {scale, 0, -0.5 * scale, 0, scale, -0.5 * scale, 0, 0, 1};
}

}  // namespace arshow::targets
