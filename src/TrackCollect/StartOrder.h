#pragma once

namespace arshow {

// Each part of a panel starts after those it fills or hides, and all before the show manager adds its names.
inline constexpr int kDropdownStart = -3;
inline constexpr int kInputStart = -2;
inline constexpr int kPanelStart = -1;

}  // namespace arshow
