#pragma once

#include <optional>
#include <span>

#include "vision/image/PlacementFit.h"

namespace arshow::targets {

/// How far apart, in pixels, two placements show the corner of a whole target that they disagree on most.
double CornersApart(const Placement& one, const Placement& other, const cv::Matx33d& camera,
                    double aspectRatio);

/// The side of a square of the same area as a whole target, in view or not, in pixels.
double WholeSide(const Placement& placement, const cv::Matx33d& camera, double aspectRatio);

/// How many pixels, as one standard deviation, the corners of a target of the given aspect ratio may lie off
/// for all that the observations alone tell of a rigid placement; infinite when they leave it open.
/// Observations in one small part of a target say little of where its far corners are.
double CornerDoubt(const Placement& placement, std::span<const Observation> observations,
                   const cv::Matx33d& camera, double aspectRatio);

/// The rigid placement that best explains the observations while it shows the corners of the whole target
/// where a prediction does, each as sure as `doubt` pixels are one standard deviation. Observations in one
/// small part of a target then mend what they tell, and the prediction holds what they do not.
Placement FitHoldingCorners(const Placement& predicted, std::span<const Observation> observations,
                            const cv::Matx33d& camera, double aspectRatio, double doubt);

}  // namespace arshow::targets
