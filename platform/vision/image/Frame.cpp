#include "vision/image/Frame.h"

#include <algorithm>

#include "vision/features/Conversions.h"

namespace arshow::targets {
namespace {

/// Judges by the difference between the diagonals of two by two pixels, which most of a scene does not have.
double MeasureNoise(const cv::Mat1b& picture) {
    constexpr int kSamplesAcross = 20;
    constexpr double kMedianPerDeviation = 1.35, kLeast = 0.5;
    const int step = std::max(picture.cols, picture.rows) / kSamplesAcross + 1;
    std::vector<int> differences{0};
    for (int y = step / 2; y + 1 < picture.rows; y += step) {
        for (int x = step / 2; x + 1 < picture.cols; x += step) {
            differences.push_back(
                std::abs(picture(y, x) + picture(y + 1, x + 1) - picture(y, x + 1) - picture(y + 1, x)));
        }
    }
    const auto median = differences.begin() + differences.size() / 2;
    std::ranges::nth_element(differences, median);
    return std::max(kLeast, *median / kMedianPerDeviation);
}

}  // namespace

Frame::Frame(const CameraPicture& picture)
    : pyramid(GreyOf(*picture.picture)),
      camera(CameraMatrix(picture.intrinsics)),
      noise(MeasureNoise(pyramid[0])) {}

double Frame::Noise(int level) const {
    // The first halving smooths as well as it averages.
    return level == 0 ? noise : noise / (2 << level);
}

}  // namespace arshow::targets
