#pragma once

#include "vision/maps/Geometry.h"

namespace arshow::mapping {

/// A camera's pose among map points, with the matches that bear it out.
struct PoseFit {
    Pose pose;
    std::vector<Match> matches;
};

/// The pose near a guess that suits the matches best. Many of them may be false.
PoseFit FitPose(const View& view, std::span<const MapPoint> points, std::vector<Match> matches,
                const Guess& guess);

/// The same, with the points that are found near where the guess expects them.
PoseFit FitPoseNear(const View& view, std::span<const MapPoint> points, const Guess& guess);

}  // namespace arshow::mapping
