#include "vision/image/Pyramid.h"

#include <algorithm>
#include <opencv2/imgproc.hpp>

namespace arshow::targets {

Pyramid::Pyramid(const cv::Mat1b& picture) : levels{picture} {
    constexpr int kSmallestSide = 16;
    while (std::min(levels.back().cols, levels.back().rows) >= 2 * kSmallestSide) {
        cv::Mat1b half;
        cv::pyrDown(levels.back(), half);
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
