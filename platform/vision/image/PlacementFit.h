#pragma once

#include <span>
#include <vector>

#include "vision/image/Placement.h"

namespace arshow::targets {

/// A place on a target, and where in a camera picture it was seen.
struct Observation {
    cv::Vec2d place;
    cv::Vec2d pixel;
    /// The inverse of the pixel's covariance. A place on an edge says nothing about the direction along it.
    cv::Matx22d certainty;

    /// The squared distance, in standard deviations, from where a homography puts the place.
    double Misfit(const cv::Matx33d& toPixels) const { return Misfit(pixel - Apply(toPixels, place)); }
    /// The same for a pixel this far from the one seen.
    double Misfit(cv::Vec2d error) const { return error.dot(certainty * error); }
};

/// Where a placement shows a place on a target, and how far that pixel moves across and down for each part
/// of a small change of the placement, as in `placement + change`.
struct Slopes {
    Mapping mapped;
    Change across, down;
};

/// The slopes of every place on a target under one placement, through one lens.
class PlacementSlopes {
public:
    PlacementSlopes(const Placement& placement, const cv::Matx33d& camera)
        : camera(camera),
          toPixels(camera * placement.ToCamera()),
          axes(camera * placement.pose.rotation),
          distortion(placement.distortion) {}

    const cv::Matx33d& ToPixels() const { return toPixels; }

    /// Written out, since this runs for every observation in every step of a fit, where the general products
    /// of small matrices would spend most of their time on their loops.
    Slopes At(cv::Vec2d place) const {
        Slopes slopes{Map(toPixels, place)};
        const double nearness = 1 / slopes.mapped.depth;
        const double v = place[1];
        const double x = place[0] + distortion[0] * v, y = (1 + distortion[1]) * v;
        const auto slope = [&](int row) {
            const auto projected = [&](const cv::Matx33d& matrix, int column) {
                return nearness * (matrix(row, column) - slopes.mapped.point[row] * matrix(2, column));
            };
            const double own[3] = {projected(axes, 0), projected(axes, 1), projected(axes, 2)};
            return Change(own[2] * y, -own[2] * x, own[1] * x - own[0] * y, projected(camera, 0),
                          projected(camera, 1), projected(camera, 2), own[0] * v, own[1] * v);
        };
        slopes.across = slope(0);
        slopes.down = slope(1);
        return slopes;
    }

private:
    cv::Matx33d camera, toPixels;
    cv::Matx33d axes;  ///< The target's own, as the lens shows them.
    cv::Vec2d distortion;
};

struct Fit {
    Placement placement;
    Certainty certainty;
};

/// How much a fit hears an observation that lies this many squared standard deviations off: fully when on
/// the spot, half at two and a half.
double Heard(double misfit);

/// The middle of the places on a target that were seen.
cv::Vec2d MiddleOf(std::span<const Observation> observations);

/// The placement near `start` that most of the observations agree on. Those that are up to `doubt` standard
/// deviations off are heard at first, and ever fewer after that.
Placement FitRobustly(const Placement& start, std::span<const Observation> observations,
                      const cv::Matx33d& camera, double doubt);

/// The mirrored placement if it explains the observations clearly better, or else the given one.
Placement ResolveMirroring(const Placement& placement, std::span<const Observation> observations,
                           const cv::Matx33d& camera);

/// The placement without distortion that best explains the observations that agree with `placement`.
Fit FitRigidly(const Placement& placement, std::span<const Observation> observations,
               const cv::Matx33d& camera);

/// How a target moved while a rolling shutter read the rows out: how far each observation's pixel moved
/// between the picture's moment and its own row's, for a readout that takes a whole frame, and the share of
/// a frame that the readout really takes.
struct Sweep {
    std::span<const cv::Vec2d> shifts;  ///< One for each observation, or none.
    double share = 0;
    bool mend = false;  ///< Whether the share is to be found along with the placement.
    /// Or else, the motion is to be mended: these are the observations' times, in frames from the picture's
    /// moment, and the motion's certainty before the picture has had its say.
    std::span<const double> times;
    Certainty motionCertainty;
};

struct SweptFit {
    Fit fit;
    double share = 0;
    double shareCertainty = 0;  ///< The inverse of the share's variance, when it was mended.
    Change motionMend;          ///< By which the motion is to be mended, when it was.
};

/// The same, for the observations as they would have been seen at the picture's moment.
SweptFit FitRigidly(const Placement& placement, std::span<const Observation> observations,
                    const cv::Matx33d& camera, Sweep sweep);

}  // namespace arshow::targets
