#pragma once

#include <vector>

#include "vision/image/Frame.h"
#include "vision/image/Placement.h"
#include "vision/image/TargetModel.h"

namespace arshow::targets {

/// The part of a camera picture that a target covers.
class Footprint {
public:
    Footprint(const TargetModel& target, const Placement& placement, const Frame& frame);

    /// The side of a square of the same area, in pixels; 0 for a target that is out of view or seen from
    /// behind.
    double Side() const { return std::sqrt(area); }
    /// About how many pixels it measures where it is narrow.
    double Breadth() const;
    /// Pixels per unit of place, on average.
    double Scale() const { return std::sqrt(area / areaOnTarget); }
    cv::Rect Bounds() const;
    /// How many pixels its corners lie from where another homography puts them, on average.
    double DistanceFrom(const cv::Matx33d& toPixels) const;
    /// Whether both are much the same area, so that only one of their targets can really be there.
    bool Coincides(const Footprint& other) const;

private:
    std::vector<cv::Point2f> places;   ///< Its corners on the target,
    std::vector<cv::Point2f> outline;  ///< and in the picture.
    double area = 0;
    double areaOnTarget = 1;
};

}  // namespace arshow::targets
