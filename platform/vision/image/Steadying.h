#pragma once

#include "vision/image/PlacementFit.h"

namespace arshow::targets {

/// Holds a fit back towards the placement shown before, as far as their difference could be noise. Real
/// motion is many times the noise and passes without lag. Tilt is judged on its own as well, because it is
/// known least when a target is seen head-on, and shakes whatever stands on the target most.
Placement Steadied(const Fit& fit, const Placement& before);

}  // namespace arshow::targets
