#pragma once

#include <memory>
#include <optional>

#include "core/Picture.h"

namespace arshow {

/// Reads a video file or a webcam (/dev/videoN) picture by picture, upright, as RGB. It blocks while it
/// decodes.
class VideoReader {
public:
    /// Throws an error that names the source.
    explicit VideoReader(const std::string& source);
    ~VideoReader();

    float FramesPerSecond() const;
    /// Nothing at the end.
    std::optional<Picture> Next();
    /// Does nothing to a webcam.
    void Rewind();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace arshow
