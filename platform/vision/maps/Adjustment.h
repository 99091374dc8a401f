#pragma once

#include "vision/maps/Survey.h"

namespace arshow::mapping {

/// Bundle adjustment: moves the key frames from `first` (at least 1) up to `end`, and the points they see, to
/// where they best suit both the marks and the steps that the device felt. The steps give the map its scale.
void Adjust(Survey& survey, int first, int end, int rounds);

}  // namespace arshow::mapping
