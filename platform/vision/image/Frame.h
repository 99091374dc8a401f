#pragma once

#include "core/Picture.h"
#include "vision/image/Pyramid.h"

namespace arshow::targets {

/// A camera picture, ready to be worked on. Copies share its pixels.
class Frame {
public:
    explicit Frame(const CameraPicture& picture);

    /// The standard deviation of the sensor's noise in a level, in grey levels; never zero.
    double Noise(int level) const;

    Pyramid pyramid;
    cv::Matx33d camera;

private:
    double noise;
};

}  // namespace arshow::targets
