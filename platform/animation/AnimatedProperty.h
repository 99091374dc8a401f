#pragma once

#include <span>

#include "animation/AnimationClip.h"

namespace arshow {

/// What a track drives, seen as a row of floats.
struct AnimatedProperty {
    /// Throws when the track's object or property is not there.
    static AnimatedProperty Bind(const Ref<SceneObject>& root, const AnimationTrack& track);

    /// The calls may be made only while this lives.
    Owner target;
    std::function<std::vector<float>()> get;
    std::function<void(std::span<const float>)> set;
};

}  // namespace arshow
