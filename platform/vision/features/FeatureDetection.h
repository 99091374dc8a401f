#pragma once

#include <opencv2/core.hpp>
#include <vector>

#include "vision/features/Feature.h"

namespace arshow {

struct FeatureOptions {
    int levels = 6;            ///< At most so many sizes of the picture are searched, its own first.
    float levelStep = 1.414f;  ///< How much smaller each is than the one before.
    int cellSize = 32;         ///< The side of a grid cell, in pixels of its level.
    int perCell = 3;           ///< The quota of each cell of each level.
};

/// Keeps the band between pixel noise and lighting, and brings it to the same contrast everywhere.
cv::Mat1b NormaliseContrast(const cv::Mat1b& grey);

/// Finds and describes corners. Each cell of each level has its own quota, so that a busy part of the picture
/// cannot take them all, and contrast is normalised first, so that dim parts yield as many as bright ones.
/// With a mask, of the picture's size, they are taken only where it is not zero.
std::vector<Feature> DetectFeatures(const cv::Mat1b& grey, const FeatureOptions& options = {},
                                    const cv::Mat1b& mask = {});

}  // namespace arshow
