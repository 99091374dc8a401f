#pragma once

#include <memory>
#include <string>

#include "device/Device.h"

namespace arshow {

/// Pictures and nothing else, from a video file, which loops, or from a webcam. They are decoded off the
/// frame's thread, and counted from the first one on. Opening the camera starts a file from its beginning.
class CameraFeed final : public Device {
public:
    enum class Pace {
        RealTime,
        /// Exactly one picture for each frame, however long that takes.
        EveryFrame,
    };

    /// Throws an error that names the source.
    CameraFeed(const std::string& source, float horizontalFieldOfView, Pace pace);
    ~CameraFeed() override;

    DeviceAbilities Abilities() const override { return {.camera = true}; }
    void StartCamera() override;
    void StopCamera() override;
    /// When the source fails, the error is logged once and the last picture stays.
    void Step(float seconds) override;
    const DeviceFrame* Frame() const override { return frame.camera.picture ? &frame : nullptr; }

private:
    class Decoder;

    std::string source;
    float fieldOfView;
    Pace pace;
    std::unique_ptr<Decoder> decoder;
    /// How many pictures the time that has passed calls for.
    float due = 0;
    DeviceFrame frame;
};

}  // namespace arshow
