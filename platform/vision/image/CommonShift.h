#pragma once

#include <span>
#include <vector>

#include "vision/image/Patch.h"

namespace arshow::targets {

/// How a target's patches have moved together, in pixels of a level.
struct CommonShift {
    /// Their middle, as expected and as found.
    cv::Vec2d from;
    cv::Vec2d to;
    /// Each one's own best shift close to the common one.
    std::vector<cv::Point> own;
};

/// The shift up to `radius` that suits all patches together best. One alone fits in many places; all do in
/// one.
CommonShift FindCommonShift(std::span<const Patch> patches, const cv::Mat1b& level, int radius);

}  // namespace arshow::targets
