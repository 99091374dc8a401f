#pragma once

#include <optional>
#include <variant>

#include "scene/SceneObject.h"

// How a host that acts as the user, a walkthrough or a test, sees the scene.
namespace arshow {

/// An object's path, or a screen point.
using Place = std::variant<std::string, Vector2>;

/// The object whose path ends in `path`, a shown one before a hidden one; empty when there is none.
Ref<SceneObject> FindByPath(std::string_view path);

/// The middle of a widget, or where any other object's origin appears; nothing without a camera.
std::optional<Vector2> ScreenPointOf(const SceneObject& object);
/// Throws without a camera.
Vector2 Project(Vector3 point);

/// Where a finger goes for a place: for an object with colliders, their middle. Throws when there is no such
/// object.
Vector2 Aim(const Place& place);

/// What an input field, a label or a text in the world reads.
std::optional<std::string> TextOf(const SceneObject& object);

}  // namespace arshow
