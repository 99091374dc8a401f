#pragma once

#include "core/Math.h"

namespace arshow {

/// Learns where a picture hangs in the space of the device's motion, so that the motion alone can tell the
/// camera's pose before it. Near sightings count for more than far ones, and old ones fade, which lets the
/// picture correct the motion's drift. The picture's true width is learnt too, as the device moves: a show
/// stays on a picture whose scale was given wrongly.
class MotionFusion {
public:
    /// `scale` is the picture's width in the world, and the first guess at its width in metres.
    explicit MotionFusion(float scale) : scale(scale), widthsPerMetre(1 / scale) {}

    /// `seen` is the picture in the camera's space, measured in its own widths.
    void Add(const Pose& motion, const Pose& seen);
    /// The camera in the picture's world.
    Pose CameraPose(const Pose& motion) const;

private:
    float scale;
    float widthsPerMetre;
    Quaternion rotation;

    // Weighted means over the sightings, along the axes of the motion. The camera's place is in metres, and
    // the way from there to the picture in widths.
    float weight = 0;
    Vector3 place;
    Vector3 way;
    float placeVariance = 0;
    float covariance = 0;
};

}  // namespace arshow
