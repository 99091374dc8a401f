#pragma once

#include <memory>

#include "core/Picture.h"

namespace arshow {

/// Encodes pictures as H.264 into an MP4 file, without sound, off the caller's thread.
class VideoWriter {
public:
    /// Makes the file and its folders, or throws. The size is rounded down to even numbers. The file is written
    /// under another name and takes its own once it plays, so a process that is killed leaves no broken file
    /// under it; what it had written is removed when the next writer starts in that folder.
    VideoWriter(const std::string& path, Size size);
    /// Has the pending pictures written and the file closed, so that it plays, and gives it its name.
    ~VideoWriter();

    /// A picture of any size, shown from `seconds` on. Waits only when the encoder has fallen far behind.
    /// Throws once writing has failed.
    void Add(Picture picture, double seconds);

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace arshow
