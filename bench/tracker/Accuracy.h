#pragma once

#include "tracker/Photographs.h"

namespace arshow::bench {

/// Which clips to play: those whose condition's name, and whose picture's, start so.
struct Only {
    std::string condition;
    std::string picture;
};

/// Tracks the pictures under the conditions, and prints the table and the goals.
void ReportAccuracy(const std::vector<Photograph>& pictures, const Only& only = {});

}  // namespace arshow::bench
