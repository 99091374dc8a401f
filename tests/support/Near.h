#pragma once

#include <gmock/gmock.h>

#include <ostream>

#include "core/Math.h"

namespace glm {

inline void PrintTo(const vec3& vector, std::ostream* out) {
    *out << '(' << vector.x << ", " << vector.y << ", " << vector.z << ')';
}

}  // namespace glm

namespace arshow {

/// Matches a vector that lies within a distance of the expected one.
inline auto IsCloseTo(Vector3 expected, float distance = 1e-4f) {
    return testing::ResultOf(
        "distance to " + testing::PrintToString(expected),
        [expected](Vector3 actual) { return glm::distance(actual, expected); }, testing::Le(distance));
}

}  // namespace arshow
