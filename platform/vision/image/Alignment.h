#pragma once

#include <vector>

#include "vision/image/PlacementFit.h"
#include "vision/image/TargetModel.h"

namespace arshow {

/// How far from a guess a target is looked for.
enum class Reach {
    Near,  ///< About a tenth of its size.
    Far,   ///< About half its size, at several times the cost.
};

/// How a target fits a camera picture best.
struct Alignment {
    /// Whether the evidence could not have come about by chance, wherever the target was looked for.
    bool ProvesPresence() const;
    /// Whether it is enough for a target that was just there, and may be blurred or partly covered now.
    bool SuggestsPresence() const;

    Placement placement;
    std::vector<Observation> observations;
    /// How many patches were seen where the placement puts them, and what share that is of those looked for.
    int agreeing = 0;
    double share = 0;
};

/// Aligns the target's own pixels with the camera picture, coarse then fine. Nothing but the guess comes from
/// earlier pictures, so errors never add up.
Alignment Align(const TargetModel& target, const Frame& frame, const Placement& guess, Reach reach);

}  // namespace arshow
