#pragma once

#include <atomic>

#include "bridge/Host.h"
#include "common/Branding.h"
#include "engine/Engine.h"
#include "player/Places.h"
#include "touch/Input.h"

namespace arshow {

struct PlayerSettings {
    EngineSettings engine;
    /// The application that gets the alternate loading pictures, by its identifier.
    std::string alternateBranding;
};

/// What the player would have its host do.
struct PlayerWishes {
    bool keyboard = false;
    bool screenAwake = false;
    bool runInBackground = false;
    bool quit = false;
};

/// What a host that acts as the user sees of an object.
struct ObjectSight {
    bool active = false;
    Vector3 position;
    Vector3 localPosition;
    Vector3 localEulerAngles;
    Vector3 localScale;
    /// Where it appears; nothing without a camera.
    std::optional<Vector2> screen;
    /// What an input field, a label or a text in the world reads.
    std::optional<std::string> text;
};

/// The one class that a host talks to. The host makes a Device and a Host first, and keeps both until the
/// player is gone. Any thread may send calls, touches and keys; all else belongs to the thread that made the
/// player. A process runs one at a time.
class Player {
public:
    explicit Player(const PlayerSettings& settings);
    ~Player();

    /// Has a method of a scene object called by name at the start of the next frame. Any thread may call,
    /// also from inside a message. The one such method is "UnityMethod" of "Commander"; any other is a logged
    /// error.
    void Call(std::string object, std::string method, std::string value);
    void SendCommand(std::string command);

    void RunFrame(float seconds);
    void SetPaused(bool paused);
    /// Whether a command waits, or its task has not ended yet.
    bool IsBusy() const;
    PlayerWishes Wishes() const;

    /// In pixels from the lower-left corner.
    void Touch(int finger, TouchPhase phase, Vector2 position);
    void PressKey(Key key, bool down);
    void Type(std::string text);

    void Resize(Size screen);
    /// What the last frame drew.
    Picture ReadScreen() const;
    /// Shows that on the current OpenGL ES context's surface.
    void Present(Size surface) const;

    // What a host that acts as the user can see, between frames.

    /// The object whose path ends in `path`, a shown one before a hidden one.
    std::optional<ObjectSight> Look(std::string_view path) const;
    /// Where a finger goes for a place. Throws when there is no such object.
    Vector2 Aim(const Place& place) const { return arshow::Aim(place); }
    /// Where a point of the world appears. Throws without a camera.
    Vector2 Project(Vector3 point) const { return arshow::Project(point); }
    /// The index, from 0, of the camera picture on screen.
    int CameraPicture() const;

private:
    /// Lets go of the host's activity once nothing can send a message any more.
    struct HostLink {
        HostLink() = default;
        HostLink(const HostLink&) = delete;
        HostLink& operator=(const HostLink&) = delete;
        ~HostLink();
    };

    HostLink hostLink;
    Branding branding;
    std::atomic<int> waitingCalls = 0;
    Engine engine;
};

}  // namespace arshow
