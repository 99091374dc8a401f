#pragma once

#include <functional>
#include <memory>

#include "engine/Application.h"
#include "media/Media.h"
#include "render/Graphics.h"

namespace arshow {

struct EngineSettings {
    ApplicationSettings application;
    GraphicsSettings graphics;
    SoundOutput sound = SoundOutput::Speakers;
    /// Waits for local background work at the start of each frame, so that it always answers on the same
    /// frame.
    bool repeatable = false;
};

/// Owns the platform's services, but for the device, which has to exist first, and runs the frame. It belongs
/// to the thread that made it.
class Engine {
public:
    explicit Engine(const EngineSettings& settings);
    ~Engine();

    /// Has a call made at the start of the next frame. Any thread may post, also from inside a frame.
    void Post(std::function<void()> call);

    /// Does nothing while paused. A frame passes a second of game time at most.
    void RunFrame(float seconds);
    void SetPaused(bool paused);

private:
    struct Services;
    std::unique_ptr<Services> services;
};

}  // namespace arshow
