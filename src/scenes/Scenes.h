#pragma once

#include <string>

#include "bridge/Modes.h"
#include "scene/World.h"

namespace arshow {

/// The object of the scene "Enter" that carries the Commander; hosts address their calls to it.
inline const std::string kCommanderObject = "Commander";

/// Puts a component on an object.
using Part = void (*)(SceneObject& object);

template <class T>
void With(SceneObject& object) {
    object.Add<T>();
}

/// What sets one mode's scene apart. All stand on resources/scenes/Stage.json. What is left empty is not
/// there.
struct ModeScene {
    ScanMode mode;
    /// A file of resources/scenes/: the object with the session and its trackers.
    std::string_view tracking;
    Part scanManager = nullptr;
    Part showManager = nullptr;
    /// A file of resources/screens/: the canvas with the mode's own widgets.
    std::string_view screen;
    Part ui = nullptr;
};

std::span<const ModeScene> ModeScenes();

/// Adds "Enter", "Null" and a scene for each mode string.
void AddScenes(World& world);

}  // namespace arshow
