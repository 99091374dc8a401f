#pragma once

// The platform's own classes as scripts see them. docs/scripts.md lists their members.
namespace arshow {

class SceneObject;

/// A script shapes its show, but the player's own objects stay as the player made them: throws when `object`
/// is or holds one. `change` is what the script tried, as in "hide".
void RequireScriptsMayChange(const SceneObject& object, const char* change);

void BindMaths();
void BindScene();
void BindComponents();
void BindTweens();
void BindUtilities();

}  // namespace arshow
