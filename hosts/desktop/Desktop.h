#pragma once

#include <chrono>

#include "desktop/Mailbox.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "device/Device.h"
#include "media/VideoWriter.h"

namespace arshow {

/// Thrown out of a frame when the user has closed the window, the player has asked to quit or a signal has
/// asked the run to stop.
struct Quit {
    /// 0 but for a signal.
    int signal = 0;
};

/// A player with its camera, window and film, and the clock that paces its frames.
class Desktop {
public:
    static constexpr float kHeadlessFrameSeconds = 1.0f / 30;

    /// Throws when the options name something that cannot be opened.
    explicit Desktop(const Options& options);

    /// Runs a frame, and returns how much game time that was.
    float Step();

    /// Null for any other camera.
    Room* FindRoom() const;

private:
    using Clock = std::chrono::steady_clock;

    float WaitForNextFrame();

    std::unique_ptr<Window> window;
    std::unique_ptr<Device> device;

public:
    Mailbox mailbox;
    Player player;

private:
    bool repeatable;
    std::unique_ptr<VideoWriter> film;
    double elapsed = 0;
    Clock::time_point lastFrame = Clock::now();
};

}  // namespace arshow
