#pragma once

#include <optional>
#include <vector>

#include "vision/image/Evidence.h"
#include "vision/image/TargetModel.h"

namespace arshow::targets {

/// How far from a guess a target is looked for.
enum class Reach {
    Near,  ///< About a tenth of its size.
    Far,   ///< About half its size, at several times the cost.
};

/// What is expected of a target in a camera picture.
struct Guess {
    Placement placement;
    /// Where it was one picture earlier. It is blurred by its way from there.
    Placement before = placement;
    /// The share of that way for which the shutter is open.
    double shutter = 0;
};

/// How long a picture's blur is, as a share of the target's way since the picture before.
struct Shutter {
    double share = 0;
    double certainty = 0;  ///< As the inverse of its variance: the squared length of that way, in pixels.
};

/// How a target fits a camera picture best.
struct Alignment {
    Placement placement;
    /// As this picture's blur tells it, where the target moved far enough to tell.
    std::optional<Shutter> shutter;
    std::vector<Observation> observations;
    Support support;
};

/// Aligns the target's own pixels with the camera picture, coarse then fine. Nothing but the guess comes from
/// earlier pictures, so errors never add up.
Alignment Align(const TargetModel& target, const Frame& frame, const Guess& guess, Reach reach);

}  // namespace arshow::targets
