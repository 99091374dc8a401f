#pragma once

#include "kit/Play.h"

namespace arshow {

/// A player in the default room, 1.5 m above the floor and 4 m from the wall ahead, with these device
/// settings.
class PlanePlay : public Play {
public:
    explicit PlanePlay(const std::string& device = "{}")
        : Play({.camera = R"({"device": )" + device + "}", .screen = {180, 320}}) {}

    /// Turns the device toward a point of the room, and lets the reticle follow.
    void Aim(Vector3 at, const std::optional<Vector3>& from = {}) {
        Walk(from, at, 0);
        Wait(0.1f);
    }

    void PauseAndResume() {
        desktop.player.SetPaused(true);
        desktop.player.SetPaused(false);
    }
};

/// The sample commands that place the lighthouse on the floor.
inline constexpr const char* kFloorSamples[] = {"plane", "plane-motion", "plane-vendor"};

}  // namespace arshow
