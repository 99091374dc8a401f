#pragma once

#include <vector>

#include "core/Picture.h"

namespace arshow::bench {

/// The clip as it comes out of H.264 at a bit rate, as a phone's camera app or a video call would send it.
std::vector<CameraPicture> ThroughH264(const std::vector<CameraPicture>& clip, int bitRate,
                                       int framesPerSecond);

}  // namespace arshow::bench
