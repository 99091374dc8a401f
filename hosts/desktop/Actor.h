#pragma once

#include <map>

#include "desktop/Desktop.h"
#include "player/Places.h"

namespace arshow {

/// Does what a host or a user can do, and runs the frames that this takes. What cannot be done throws.
class Actor {
public:
    static constexpr int kFirstFinger = 1;

    explicit Actor(const Options& options) : desktop(options) {}

    void Command(std::string text) { desktop.player.SendCommand(std::move(text)); }
    /// At least one frame.
    void Wait(float seconds = 0);
    /// Waits for a message not yet awaited whose method or value is `text`, and returns its value.
    std::string Await(const std::string& text, float seconds = 10);

    /// Carries the device through the room. What is left out stays as it is.
    void Walk(const std::optional<Vector3>& to, const std::optional<Vector3>& look, float seconds = 1);

    void Tap(const Place& place);
    void Press(const Place& place, int finger = kFirstFinger);
    void Move(const Place& place, float seconds = 0.3f, int finger = kFirstFinger);
    void Lift(int finger = kFirstFinger);
    void HitKey(Key key);
    /// Types into the focused field, then Enter.
    void Write(std::string text);

    void Screenshot(const std::string& file) const;

    Desktop desktop;

private:
    /// Calls `act` before each frame with the share of the time that will have passed after it.
    void Over(float seconds, const std::function<void(float share)>& act);
    Vector2& FingerDown(int finger);

    std::map<int, Vector2> fingers;
    float frameSeconds = Desktop::kHeadlessFrameSeconds;
};

}  // namespace arshow
