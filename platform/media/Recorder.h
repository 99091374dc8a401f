#pragma once

#include "render/Camera.h"

namespace arshow {

/// Records what the main camera draws, in game time and without sound. However a recording ends, it leaves a
/// file that plays.
class Recorder final : public Component {
public:
    /// Starts `<folder>/<fileName>.mp4`. When that fails it logs a warning, once, and is not recording.
    void StartRecording();
    void StopRecording();
    bool IsRecording() const;

    std::string folder;
    std::string fileName;
    /// The screen is scaled down to fit this.
    Vector2 maxSize;
};

}  // namespace arshow
