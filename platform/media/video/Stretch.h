#pragma once

#include <vector>

#include "media/sound/Sample.h"
#include "render/Texture.h"

namespace arshow::video {

struct TimedFrame {
    VideoFrame planes;
    int index = 0;       ///< Within its pass.
    double seconds = 0;  ///< On the time line.
    bool followsPass = false;
};

/// What comes next on a video's time line: some frames, and the sound up to the last of them.
struct Stretch {
    std::vector<TimedFrame> frames;
    std::vector<sound::Sample> sound;  ///< None at all for a silent video.
};

}  // namespace arshow::video
