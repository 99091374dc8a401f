/*
 * Opens the camera, the window, the player and the film that the options ask for, and runs them
 * one frame at a time. A step waits for its turn, feeds the window's events to the player, runs
 * the player, then films and shows the result. Every way to stop leaves a step as a thrown Quit,
 * so callers need no check of their own.
 */
#include "desktop/Desktop.h"

#include <utility>

#include <thread>

#include "core/Request.h"
#include "desktop/Signals.h"
#include "device/CameraFeed.h"
#include "device/Room.h"

namespace arshow {
namespace {

constexpr float kShortestFrameSeconds = 1.0f / 60;
constexpr float kLongestFrameSeconds = 0.1f;

/// A walkthrough counts on its frames, so in a window too it gets the same ones however fast the machine is.
bool IsRepeatable(const Options& options) { return options.headless || !options.walkFile.empty(); }

std::unique_ptr<Device> OpenCamera(const Options& options) {
    if (options.camera.empty()) return std::make_unique<Room>(options.fieldOfView);
    if (ExtensionOf(options.camera) == ".json")
        return std::make_unique<Room>(options.camera, options.fieldOfView);
    const auto pace = IsRepeatable(options) ? CameraFeed::Pace::EveryFrame : CameraFeed::Pace::RealTime;
    return std::make_unique<CameraFeed>(options.camera, options.fieldOfView, pace);
}

PlayerSettings SettingsFor(const Options& options) {
    PlayerSettings settings = options.player;
    settings.engine.graphics.useCurrentContext = !options.headless;
    settings.engine.sound = options.headless ? SoundOutput::Loopback : SoundOutput::Speakers;
    settings.engine.repeatable = IsRepeatable(options);
    return settings;
}

}  // namespace

// Members are built in the order of their declaration: the window comes first because its graphics
// context has to be current when the player, told to use it, is made.
Desktop::Desktop(const Options& options)
    : window(options.headless ? nullptr : std::make_unique<Window>(options.player.engine.graphics.screen)),
      device(OpenCamera(options)),
      player(SettingsFor(options)),
      repeatable(IsRepeatable(options)) {
    if (!options.filmFile.empty()) film = std::make_unique<VideoWriter>(options.filmFile, ScreenSize());
}

Room* Desktop::FindRoom() const { return dynamic_cast<Room*>(device.get()); }

float Desktop::Step() {
    const float seconds = WaitForNextFrame();
    if (window && !window->HandleEvents(player, FindRoom(), seconds)) throw Quit();
    player.RunFrame(seconds);
    // The time before this frame is added, so the film's first picture stands at 0.
    if (film) film->Add(player.ReadScreen(), elapsed);
    if (window) window->Show(player);
    elapsed += seconds;
    // Asked only after the frame has been filmed and shown, so the last picture is not lost.
    if (player.Wishes().quit) throw Quit();
    if (const int signal = StopSignal()) throw Quit{signal};
    return seconds;
}

float Desktop::WaitForNextFrame() {
    using Seconds = std::chrono::duration<float>;
    // Without a window only a server, which lives in real time, is worth waiting for.
    if (window || Request::AnyOpen()) {
        const Seconds least(repeatable ? kHeadlessFrameSeconds : kShortestFrameSeconds);
        // A frame that has already taken longer gives a negative time, and the sleep returns at
        // once.
        std::this_thread::sleep_for(least - (Clock::now() - lastFrame));
    }
    const Clock::time_point previous = std::exchange(lastFrame, Clock::now());
    // The fixed length is returned even if the frame really took longer, which keeps runs alike.
    if (repeatable) return kHeadlessFrameSeconds;
    // After a stall of 2 s the game moves on by 0.1 s only, not in one great leap.
    return std::min(Seconds(lastFrame - previous).count(), kLongestFrameSeconds);
}

}  // namespace arshow
