#pragma once

#include "tracker/Photographs.h"

namespace arshow::bench {

/// Tracks every picture under every condition whose name starts with `only`, and prints the table and the
/// goals.
void ReportAccuracy(const std::vector<Photograph>& pictures, const std::string& only = {});

}  // namespace arshow::bench
