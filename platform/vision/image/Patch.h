#pragma once

#include <array>
#include <functional>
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
    /// Resampling blurs by about a pixel by itself, so a shorter blur is not drawn.
    static constexpr double kShortestBlur = 1.5;
    /// Room for the patch, the longest blur drawn between pixels and the slopes.
    static constexpr int kLargestCanvas = kSide + kLongestBlur + 6;
    static_assert(kLargestCanvas % 4 == 0);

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

private:
    /// Where a patch around a column and row of a level lies on the target, and at which of its levels it is
    /// drawn.
    struct Place {
        Place(const Pyramid& target, const cv::Matx33d& toTarget, cv::Vec2d around);
        /// Whether the patch, smeared by a blur, lies wholly on the target.
        bool Fits(const Pyramid& target, cv::Vec2d blur) const;
        /// Fills a canvas, whose patch begins at `margin`, with the target.
        void Paint(const Pyramid& target, cv::Point margin, cv::Mat1f& canvas) const;

        cv::Point corner;
        int level;
        cv::Matx22d slope;
        cv::Vec2d middle;  ///< In pixels of the level.
    };

    /// The patch whose top left corner is at `margin` of a canvas, and at `corner` of the level.
    static std::optional<Patch> Drawn(const cv::Mat1f& canvas, cv::Point margin, cv::Point corner,
                                      cv::Vec2d blur);

public:
    /// The target around a column and row of a level, unblurred, from which the pixels of the patch under
    /// many blurs are drawn at the cost of their smear alone.
    class Canvas {
    public:
        Canvas(const Pyramid& target, const cv::Matx33d& toTarget, cv::Vec2d around);

        /// The patch that `Patch::Draw` makes under a blur.
        std::optional<Patch> Draw(cv::Vec2d blur) const;
        /// Only its pixels, of length one.
        std::optional<Tile> Look(cv::Vec2d blur) const;

    private:
        /// The painted target, only to be read.
        cv::Mat1f Shown() const;

        std::reference_wrapper<const Pyramid> target;
        Place place;
        std::array<float, std::size_t{kLargestCanvas} * kLargestCanvas> storage;
    };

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
    /// What the level shows of the patch at a shift, between pixels, without its lighting and scaled so that
    /// its dot product with a look is their correlation; none where the patch would leave the level.
    std::optional<Tile> Seen(const cv::Mat1b& level, cv::Vec2d shift) const;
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
