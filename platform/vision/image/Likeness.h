#pragma once

#include "vision/image/Frame.h"
#include "vision/image/Placement.h"
#include "vision/image/TargetModel.h"

namespace arshow::targets {

/// How well all that is in view of a placed target resembles the camera picture, up to 1. Unlike an alignment
/// it leaves out no pixel, so it tells apart targets that differ in a single word.
double Likeness(const TargetModel& target, const Placement& placement, const Frame& frame);

}  // namespace arshow::targets
