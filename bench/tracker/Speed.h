#pragma once

#include "tracker/Photographs.h"

namespace arshow::bench {

/// Times following against matching features afresh in every frame, and searching for all photographs against
/// searching for one.
void ReportSpeed(const std::vector<Photograph>& photographs);

}  // namespace arshow::bench
