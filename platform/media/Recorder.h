#pragma once

#include "media/VideoWriter.h"
#include "render/Camera.h"

namespace arshow {

/// Records what the main camera draws, in game time and without sound. However a recording ends, it leaves a
/// file that plays.
class Recorder final : public Component {
public:
    /// Starts `<folder>/<fileName>.mp4`. When that fails it logs a warning, once, and is not recording.
    void StartRecording();
    void StopRecording();
    bool IsRecording() const { return writer != nullptr; }

    std::string folder;
    std::string fileName;
    /// The screen is scaled down to fit this.
    Vector2 maxSize;

protected:
    void OnDisable() override;

private:
    void Record(const Shared<RenderTexture>& view);

    std::unique_ptr<VideoWriter> writer;
    Ref<Camera> camera;
    Shared<RenderTexture> scaled;
    std::optional<double> startTime;
    long nextFrame = 0;
    bool warned = false;
};

}  // namespace arshow
