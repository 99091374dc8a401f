/*
 * Implements the chained setters for scene objects, sounds and videos. Each setter wraps its
 * change in a lambda and gives it to Apply, which runs it on the receiver and returns the chain,
 * so the calls take effect from left to right. Apply dereferences the receiver, which therefore
 * has to be set.
 */
#include "common/Extends.h"

namespace arshow {

// Resets the pose relative to the parent and leaves the scale alone. Call it after SetParent,
// which keeps the world pose; called before, it would reset against the old parent.
GameobjectExtends& GameobjectExtends::ResetPos() { return SetLocalPosition({}).SetLocalRotation({}); }

GameobjectExtends& GameobjectExtends::SetActive() {
    return Apply([](SceneObject& object) { object.SetActive(true); });
}

GameobjectExtends& GameobjectExtends::SetParent(const Ref<SceneObject>& parent) {
    // Capturing by reference works because Apply runs the change before it returns.
    return Apply([&](SceneObject& object) { object.SetParent(parent); });
}

GameobjectExtends& GameobjectExtends::SetPosition(Vector3 value) {
    return Apply([&](SceneObject& object) { object.SetPosition(value); });
}

GameobjectExtends& GameobjectExtends::SetLocalPosition(Vector3 value) {
    return Apply([&](SceneObject& object) { object.SetLocalPosition(value); });
}

GameobjectExtends& GameobjectExtends::SetLocalScale(Vector3 value) {
    return Apply([&](SceneObject& object) { object.SetLocalScale(value); });
}

GameobjectExtends& GameobjectExtends::SetRotation(Quaternion value) {
    return Apply([&](SceneObject& object) { object.SetRotation(value); });
}

GameobjectExtends& GameobjectExtends::SetLocalRotation(Quaternion value) {
    return Apply([&](SceneObject& object) { object.SetLocalRotation(value); });
}

AudioSourceExtends& AudioSourceExtends::SetClip(const Shared<AudioClip>& clip) {
    return Apply([&](AudioSource& source) { source.clip = clip; });
}

VideoPlayerExtends& VideoPlayerExtends::SetClip(const Shared<VideoClip>& clip) {
    return Apply([&](VideoPlayer& player) { player.SetClip(clip); });
}

VideoPlayerExtends& VideoPlayerExtends::SetUrl(const std::string& url) {
    return Apply([&](VideoPlayer& player) { player.SetUrl(url); });
}

}  // namespace arshow
