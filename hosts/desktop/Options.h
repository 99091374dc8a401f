#pragma once

#include <variant>

#include "player/Player.h"

namespace arshow {

struct Options {
    std::string commandFile;
    std::string walkFile;
    std::string filmFile;
    /// A room file, a video file or a webcam; an empty room when empty.
    std::string camera;
    float fieldOfView = 60;
    bool headless = false;
    PlayerSettings player;
};

inline constexpr int kWalkthroughFailed = 1;
inline constexpr int kBadOptions = 2;

/// The options, or the status to exit with once the help or the fault has been printed.
std::variant<Options, int> ParseOptions(int argc, const char* const* argv);

}  // namespace arshow
