#pragma once

#include <array>
#include <optional>

#include "vision/image/Pyramid.h"

namespace arshow {

/// A small square of a target, drawn as one level of a camera picture should show it, to be looked for there.
/// Brightness, contrast and an even slope of the lighting make no difference to it.
class Patch {
public:
    static constexpr int kSide = 12;

    struct Match {
        cv::Vec2d shift;        ///< From where the patch was expected.
        cv::Matx22d certainty;  ///< The inverse of the shift's covariance.
        double correlation;
    };

    /// The patch around a column and row of the level; none if it is blank or not wholly on the target.
    /// `toTarget` maps the level to pixel positions of the target's full picture.
    static std::optional<Patch> Draw(const Pyramid& target, const cv::Matx33d& toTarget, cv::Vec2d around);

    cv::Vec2d Middle() const { return cv::Vec2d(corner.x, corner.y) + cv::Vec2d::all((kSide - 1) / 2.0); }
    /// The standard deviation of the target's grey levels in it.
    float Contrast() const { return contrast; }

    /// The correlation at every whole shift up to `radius` from `shift`; 0 where the patch would leave the level.
    cv::Mat1f Correlations(const cv::Mat1b& level, cv::Point shift, int radius) const;
    /// Slides from a shift to the best fit, if there is one within a pixel or two.
    std::optional<Match> Settle(const cv::Mat1b& level, cv::Point shift) const;

    using Pixels = std::array<float, kSide * kSide>;

private:
    cv::Point corner;
    float contrast;
    Pixels pixels;  ///< Of length one.
    Pixels slopeX;
    Pixels slopeY;
};

}  // namespace arshow
