#pragma once

#include <array>
#include <vector>

#include "core/Picture.h"
#include "vision/image/Pyramid.h"
#include "vision/image/TargetFeatures.h"

namespace arshow::targets {

/// The places of the corners of a target of this aspect ratio, clockwise from the top left.
inline std::array<cv::Vec2d, 4> CornerPlaces(double aspectRatio) {
    const double bottom = 0.5 / aspectRatio;
    return {{{-0.5, -bottom}, {0.5, -bottom}, {0.5, bottom}, {-0.5, bottom}}};
}

/// A target's pixels, the spots by which it is followed and the features by which it is found.
class TargetModel {
public:
    /// Throws when the picture has too little detail.
    explicit TargetModel(const Picture& picture);

    float AspectRatio() const { return aspectRatio; }
    const Pyramid& Pixels() const { return pixels; }
    /// Maps places on the target to pixel positions of its full picture.
    const cv::Matx33d& ToPixels() const { return toPixels; }
    /// Places with detail at a level of the pyramid. However few are taken from the front, they are well
    /// spread.
    const std::vector<cv::Vec2d>& Spots(int level) const { return spots[level]; }
    const std::vector<TargetFeature>& Features() const { return features; }
    /// Steps along the target, in units of place, by which much of it looks like itself, as tiles, lines of
    /// text or staves of music do. Most pictures have none. The opposite steps are not listed.
    const std::vector<cv::Vec2d>& Repeats() const { return repeats; }

private:
    float aspectRatio;
    Pyramid pixels;
    cv::Matx33d toPixels;
    std::vector<std::vector<cv::Vec2d>> spots;
    std::vector<TargetFeature> features;
    std::vector<cv::Vec2d> repeats;
};

}  // namespace arshow::targets
