/*
 * Learns a target's features by drawing its picture as a fixed list of views would show it,
 * detecting features in each drawing and carrying them back to the target. Each drawing comes with
 * the matrix that made it, whose inverse turns positions in the view into places. The results of
 * all views go into one list without merging, so one spot may appear several times with different
 * descriptors.
 */
#include "vision/image/TargetFeatures.h"

#include <opencv2/imgproc.hpp>

#include "vision/features/FeatureDetection.h"
#include "vision/image/Placement.h"
#include "vision/image/Pyramid.h"

namespace arshow::targets {
namespace {

/// A way of looking at the target.
struct View {
    // A count of pixels, not a side: 320 * 320 allows 102400 in all.
    double pixels = 0;   ///< The target's size before it is foreshortened, at most.
    double squeeze = 1;  ///< The cosine of the slant.
    double degrees = 0;  ///< The direction of the slant.
    FeatureOptions options;
};

// Small sizes have few cells, and so can afford closer steps and larger quotas.
constexpr FeatureOptions kNear{.levels = 4, .levelStep = 1.3f, .cellSize = 40, .perCell = 1};
constexpr FeatureOptions kFar{.levels = 12, .levelStep = 1.19f, .cellSize = 24, .perCell = 3};
constexpr FeatureOptions kSlanted{.levels = 7, .levelStep = 1.3f, .cellSize = 24, .perCell = 2};
// Directions from 0 to 150 degrees cover every slant in steps of 30, since squeezing along the
// opposite direction gives the same picture turned by half.
constexpr View kViews[] = {{900 * 900, 1, 0, kNear},        {320 * 320, 1, 0, kFar},
                           {320 * 320, 0.5, 0, kSlanted},   {320 * 320, 0.5, 30, kSlanted},
                           {320 * 320, 0.5, 60, kSlanted},  {320 * 320, 0.5, 90, kSlanted},
                           {320 * 320, 0.5, 120, kSlanted}, {320 * 320, 0.5, 150, kSlanted}};

cv::Matx33d Scaling(cv::Size from, cv::Size to) {
    return cv::Matx33d::diag({double(to.width) / from.width, double(to.height) / from.height, 1});
}

/// The target in a view.
struct Rendering {
    cv::Mat1b picture;
    cv::Mat1b mask;
    cv::Matx33d fromOriginal;
};

Rendering Render(const cv::Mat1b& original, const View& view) {
    const cv::Mat1b sized =
        Resized(original, WithArea(original.size(), std::min<double>(view.pixels, original.total())));

    cv::Matx33d turn = RotationBy({0, 0, glm::radians(view.degrees)});
    const double width = sized.cols, height = sized.rows;
    // The box around the turned picture: 400 by 200 at 30 degrees needs 446 by 373.
    const cv::Size bounds(cvRound(std::abs(turn(0, 0)) * width + std::abs(turn(0, 1)) * height),
                          cvRound(std::abs(turn(1, 0)) * width + std::abs(turn(1, 1)) * height));
    const cv::Vec2d middle = Apply(turn, {width / 2, height / 2});
    turn(0, 2) = bounds.width / 2.0 - middle[0];
    turn(1, 2) = bounds.height / 2.0 - middle[1];
    const cv::Matx23d warp = (Pyramid::ToLevel(0) * turn * Pyramid::ToLevel(0).inv()).get_minor<2, 3>(0, 0);
    cv::Mat1b turned, mask;
    // Repeating the border keeps the picture's outline from becoming a strong edge of its own; the
    // mask, zero out there, tells the detector what is filling.
    cv::warpAffine(sized, turned, warp, bounds, cv::INTER_LINEAR, cv::BORDER_REPLICATE);
    cv::warpAffine(cv::Mat1b(sized.size(), 255), mask, warp, bounds, cv::INTER_NEAREST);

    const cv::Size squeezed(std::max(1, cvRound(bounds.width * view.squeeze)), bounds.height);
    // Read from right to left: shrink, turn, squeeze. The scalings use the rounded sizes, so
    // rounding does not shift places.
    return {Resized(turned, squeezed), Resized(mask, squeezed),
            Scaling(bounds, squeezed) * turn * Scaling(original.size(), sized.size())};
}

}  // namespace

cv::Matx22f AxesOf(const Feature& feature) {
    const float cosine = std::cos(feature.angle), sine = std::sin(feature.angle);
    return cv::Matx22f(cosine, -sine, sine, cosine) * feature.scale;
}

std::vector<TargetFeature> LearnFeatures(const cv::Mat1b& picture, const cv::Matx33d& toPixels) {
    std::vector<TargetFeature> learnt;
    for (const View& view : kViews) {
        const Rendering rendering = Render(picture, view);
        const cv::Matx33d toView = rendering.fromOriginal * toPixels, toPlace = toView.inv();
        const cv::Matx22f slope = toView.get_minor<2, 2>(0, 0);
        for (const Feature& feature : DetectFeatures(rendering.picture, view.options, rendering.mask)) {
            // Goes from steps on the target to pixels of the view, then to the feature's axes. The
            // search multiplies this by the axes of a matching camera feature, which gives the
            // local map from target to camera picture.
            learnt.push_back({Apply(toPlace, {feature.at.x, feature.at.y}), AxesOf(feature).inv() * slope,
                              feature.descriptor});
        }
    }
    return learnt;
}

}  // namespace arshow::targets
