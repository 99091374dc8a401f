#pragma once

#include <opencv2/core.hpp>

#include "vision/maps/Localizer.h"

// Makes camera pictures and motion of walks whose poses are known, for the maps' tests and their benchmark.
namespace arshow::studio {

/// A box of 6 by 3 by 6 metres with its floor's middle at the origin, papered differently for each seed.
class Hall {
public:
    explicit Hall(int seed, Size pictureSize = {360, 480});

    CameraPicture Shoot(const Pose& camera) const;

private:
    Intrinsics intrinsics;
    cv::Mat1b paper;  ///< The six faces side by side.
};

Pose Looking(Vector3 from, Vector3 at);
/// Evenly spaced poses from one place to another, all looking at the same point.
std::vector<Pose> Walk(Vector3 from, Vector3 to, Vector3 at, int steps);

/// Reports motion as a phone does: from where it started, with jitter and drift in proportion to `faults`.
class MotionSensor {
public:
    explicit MotionSensor(float faults = 0) : faults(faults) {}

    Pose Feel(const Pose& camera);

private:
    float faults;
    cv::RNG random;
    std::optional<Pose> last;
    Pose felt;
};

/// The space of the motion of a device that starts at this pose: there, and level.
Pose StartingFrame(const Pose& camera);

/// Builds a map along a walk, waiting for the worker pool after each picture.
std::vector<MapPoint> MapOf(const Hall& hall, const std::vector<Pose>& walk,
                            MotionSensor sensor = MotionSensor());

}  // namespace arshow::studio
