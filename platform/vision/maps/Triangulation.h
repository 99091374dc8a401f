#pragma once

#include "vision/maps/Survey.h"

namespace arshow::mapping {

/// Makes points of the latest key frame's free marks that are also in earlier ones, taken from elsewhere.
void TriangulateLatest(Survey& survey);

}  // namespace arshow::mapping
