#pragma once

#include "ar/ArSession.h"

namespace arshow {

/// Tracks the image targets that name it. The first one found defines the world for as long as it is seen:
/// its centre is the origin, x goes to its right, y to its top, and its width is its scale. Then another that
/// is seen takes over. With the device's motion, the first one found defines the world for good, and the
/// world stays put while no picture is in view.
class ImageTargetTracker final : public FrameTracker {
public:
    void SetSimultaneous(int count);
};

enum class ActiveWhen { Tracked, OnceTracked };

/// A picture to be found. Its object takes the picture's pose, and is active as `activeWhen` says; the events
/// are raised whether it is active or not.
class ImageTarget final : public Component {
public:
    /// Reads and learns a picture file in the background, then raises `loaded` once. A picture with too
    /// little detail fails to load; the reason is logged as a warning. A scale that is not positive counts
    /// as 1.
    void Load(Ref<ImageTargetTracker> tracker, std::string address, float scale);

    /// Width over height; nothing until it has loaded.
    std::optional<float> AspectRatio() const;
    bool IsTracked() const;

    ActiveWhen activeWhen = ActiveWhen::Tracked;
    Event<bool> loaded;
    Event<> found;
    Event<> lost;
};

}  // namespace arshow
