#pragma once

#include "device/Device.h"

namespace arshow {

/// Pictures and nothing else, from a video file, which loops, or from a webcam. They are decoded off the
/// frame's thread, and counted from the first one on.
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
};

}  // namespace arshow
