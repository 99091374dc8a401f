#pragma once

#include <optional>

#include "vision/image/Pyramid.h"
#include "vision/image/Tile.h"

namespace arshow::targets {

/// A small square of a target, drawn as one level of a camera picture should show it, to be looked for there.
/// Brightness, contrast and an even slope of the lighting make no difference to it.
// Its tiles are filled as it is made: clearing them first would slow following down.
class Patch {  // NOLINT(cppcoreguidelines-pro-type-member-init)
public:
    static constexpr int kSide = Tile::kSide;
    static constexpr int kLongestBlur = 14;

    struct Match {
        cv::Vec2d shift;        ///< From where the patch was expected.
        cv::Matx22d certainty;  ///< The inverse of the shift's covariance.
        double correlation;
        double contrast;  ///< As the camera picture shows the patch.
    };

    /// The patch around a column and row of the level; none if it is blank or not wholly on the target.
    /// `toTarget` maps the level to pixel positions of the target's full picture, and `blur` is how far the
    /// patch moved while the shutter was open.
    static std::optional<Patch> Draw(const Pyramid& target, const cv::Matx33d& toTarget, cv::Vec2d around,
                                     cv::Vec2d blur);

    /// Where in a picture the middle of a patch can lie.
    static cv::Rect Room(cv::Size picture);

    cv::Vec2d Middle() const { return cv::Vec2d(corner.x, corner.y) + cv::Vec2d::all((kSide - 1) / 2.0); }
    /// The standard deviation of the target's grey levels in it.
    float Contrast() const { return contrast; }
    /// From 0 for a straight edge, which fits in many places, to 1 for detail that is sharp in every
    /// direction.
    double Cornerness() const {
        return 2 * std::sqrt(std::max(0.0, cv::determinant(sharpness))) / cv::trace(sharpness);
    }

    /// The correlation at every whole shift up to `radius`; 0 where the patch would leave the level.
    cv::Mat1f Correlations(const cv::Mat1b& level, int radius) const;
    /// Slides from a shift to the best fit, if there is one within a pixel or two.
    std::optional<Match> Settle(const cv::Mat1b& level, cv::Point start) const;

private:
    cv::Point corner;
    float contrast = 0;
    Tile pixels;  ///< Of length one.
    Tile slopeX;
    Tile slopeY;
    cv::Matx22d sharpness;  ///< The dot products of the slopes.
};

}  // namespace arshow::targets
