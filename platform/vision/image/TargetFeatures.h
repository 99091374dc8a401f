#pragma once

#include <opencv2/core.hpp>
#include <vector>

#include "vision/features/Feature.h"

namespace arshow::targets {

/// A feature of a target, as some view of the target shows it.
struct TargetFeature {
    cv::Vec2f place;
    /// Maps steps on the target to steps along the feature's own axes.
    cv::Matx22f toOwnAxes;
    Descriptor descriptor;
};

/// Maps steps along a feature's own axes, which turn and grow with it, to steps in its picture.
cv::Matx22f AxesOf(const Feature& feature);

/// Finds a target's features from near and far, head-on and at a slant. `toPixels` maps places to the
/// picture.
std::vector<TargetFeature> LearnFeatures(const cv::Mat1b& picture, const cv::Matx33d& toPixels);

}  // namespace arshow::targets
