#pragma once

#include <string>
#include <string_view>

#include "core/Math.h"

// Positions, rotations and scales cross the boundary to the host as texts like "0,1.5,-2".
namespace arshow {

struct StringExtends {
    /// Three numbers are x, y and z; one number stands for all three; any other count reads as zero and logs
    /// an error that names `what`. Throws, naming `what`, when a part is no finite number.
    static Vector3 ParseVector3(std::string_view str, std::string_view what = "A vector");
};

struct Vector3Extends {
    static std::string ParseString(Vector3 vector);
};

}  // namespace arshow
