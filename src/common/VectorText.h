#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/Math.h"

// Positions, rotations and scales cross the boundary to the host as texts like "0,1.5,-2".
namespace arshow {

struct StringExtends {
    /// Three numbers are x, y and z; one number stands for all three; any other count reads as zero and logs
    /// an error that names `what`. Throws, naming `what`, when a part is no finite number.
    static Vector3 ParseVector3(std::string_view str, std::string_view what = "A vector");
    /// The same, but nothing for another count of numbers, and nothing logged.
    static std::optional<Vector3> TryParseVector3(std::string_view str, std::string_view what);
};

/// Says that a vector text of another count of numbers, named `what`, stands for the zero vector.
std::string StandsForZero(std::string_view str, std::string_view what);

struct Vector3Extends {
    static std::string ParseString(Vector3 vector);
};

}  // namespace arshow
