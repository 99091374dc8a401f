#include "vision/features/FeatureDetection.h"

#include <algorithm>
#include <cstring>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

#include "vision/features/Conversions.h"

namespace arshow {
namespace {

constexpr int kPatchRadius = 15;  // Of the surroundings that a descriptor looks at.
constexpr int kMargin = 8;        // Nearer to the edge, too much of those surroundings is missing.
constexpr int kSmallestLevel = 3 * kMargin;
constexpr int kCornerThreshold = 10;

std::vector<cv::KeyPoint> StrongestCorners(const cv::Mat1b& level, const FeatureOptions& options,
                                           const cv::Mat1b& mask) {
    std::vector<cv::KeyPoint> corners;
    cv::FAST(level, corners, kCornerThreshold);
    cv::KeyPointsFilter::runByImageBorder(corners, level.size(), kMargin);
    std::ranges::stable_sort(corners, std::greater(), &cv::KeyPoint::response);

    cv::Mat1i taken(level.rows / options.cellSize + 1, level.cols / options.cellSize + 1, 0);
    std::vector<cv::KeyPoint> kept;
    for (const cv::KeyPoint& corner : corners) {
        const cv::Point at = corner.pt;
        if (!mask.empty() && !mask(at.y * mask.rows / level.rows, at.x * mask.cols / level.cols)) continue;
        if (taken(at.y / options.cellSize, at.x / options.cellSize)++ < options.perCell)
            kept.push_back(corner);
    }
    return kept;
}

/// The direction from a corner to the centre of the brightness around it, in degrees.
float Orientation(const cv::Mat1b& level, cv::Point at) {
    int momentX = 0, momentY = 0;
    for (int y = std::max(-kPatchRadius, -at.y); y <= std::min(kPatchRadius, level.rows - 1 - at.y); ++y) {
        const int reach = static_cast<int>(std::sqrt(kPatchRadius * (kPatchRadius + 1) - y * y));
        const std::uint8_t* row = level[at.y + y] + at.x;
        for (int x = std::max(-reach, -at.x); x <= std::min(reach, level.cols - 1 - at.x); ++x) {
            momentX += x * (row[x] - 128);
            momentY += y * (row[x] - 128);
        }
    }
    return cv::fastAtan2(momentY, momentX);
}

}  // namespace

cv::Mat1b NormaliseContrast(const cv::Mat1b& grey) {
    constexpr int kGreyLevel = 64;                    // Fixed point, which is much faster here than floats.
    constexpr double kNoiseFloor = 1.5 * kGreyLevel;  // Keeps flat areas flat.
    constexpr double kContrast = 40;
    constexpr int kWindow = 25;  // Pixels across the neighbourhood whose lighting is taken out.
    constexpr double kSmoothing =
        1;  // The standard deviation, in pixels, of the blur that takes out the noise.
    const cv::Size window(kWindow, kWindow);

    cv::Mat1s band, work, contrast;
    grey.convertTo(work, CV_16S, kGreyLevel);
    cv::GaussianBlur(work, band, {5, 5}, kSmoothing);
    cv::blur(band, work, window);
    // The functions, rather than the operators, keep to the quick paths for 16 bits.
    cv::subtract(band, work, band);
    cv::absdiff(band, cv::Scalar::all(0), work);
    cv::blur(work, contrast, window);
    contrast.convertTo(contrast, CV_16S, 1, kNoiseFloor);
    cv::divide(band, contrast, band, kContrast);
    cv::Mat1b normalised;
    band.convertTo(normalised, CV_8U, 1, 128);
    return normalised;
}

std::vector<Feature> DetectFeatures(const cv::Mat1b& grey, const FeatureOptions& options,
                                    const cv::Mat1b& mask) {
    const cv::Ptr<cv::ORB> describer = cv::ORB::create();
    describer->setEdgeThreshold(0);

    std::vector<Feature> features;
    cv::Mat1b level = grey;
    float scale = 1;
    for (int index = 0; index < options.levels; ++index, scale *= options.levelStep) {
        const cv::Size size(cvRound(grey.cols / scale), cvRound(grey.rows / scale));
        if (std::min(size.width, size.height) < kSmallestLevel) break;
        level = Resized(level, size);
        const cv::Mat1b normalised = NormaliseContrast(level);

        std::vector<cv::KeyPoint> corners = StrongestCorners(normalised, options, mask);
        for (cv::KeyPoint& corner : corners) corner.angle = Orientation(normalised, corner.pt);
        cv::Mat descriptors;
        describer->compute(normalised, corners, descriptors);

        const Vector2 toPicture = Vector2(grey.cols, grey.rows) / Vector2(size.width, size.height);
        for (int row = 0; const cv::KeyPoint& corner : corners) {
            Feature& feature = features.emplace_back();
            feature.at = (Vector2(corner.pt.x, corner.pt.y) + 0.5f) * toPicture;
            feature.scale = scale;
            feature.angle = glm::radians(corner.angle);
            std::memcpy(feature.descriptor.data(), descriptors.ptr(row++), sizeof(Descriptor));
        }
    }
    return features;
}

}  // namespace arshow
