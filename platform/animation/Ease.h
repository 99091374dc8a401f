#pragma once

#include <array>

namespace arshow {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    OutElastic,
    OutBounce
};
inline auto EnumNames(Ease) {
    return std::array{"Linear",  "InSine",    "OutSine",   "InOutSine",  "InQuad",
                      "OutQuad", "InOutQuad", "InCubic",   "OutCubic",   "InOutCubic",
                      "InBack",  "OutBack",   "InOutBack", "OutElastic", "OutBounce"};
}

/// The share of its way that a value has gone at a share of its time. Exactly 0 and 1 at the ends.
float Eased(Ease ease, float time);

}  // namespace arshow
