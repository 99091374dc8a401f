#pragma once

#include "tracker/Photographs.h"

namespace arshow::bench {

/// Tracks every photograph under every condition, and prints the table and the goals.
void ReportAccuracy(const std::vector<Photograph>& photographs);

}  // namespace arshow::bench
