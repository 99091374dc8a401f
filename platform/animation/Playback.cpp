/*
 * Poses a tree of objects from one clip at a time, blending out of the pose before. Play binds the
 * clip's tracks to channels and notes each driven value as the start of the fade; Advance then
 * moves the clock, samples the tracks and writes the results. Channels outlive their clip, so one
 * that the new clip has no track for is led back to its rest value and then let go.
 */
#include "animation/Playback.h"

#include <algorithm>
#include <cmath>

#include "core/Error.h"

namespace arshow {
namespace {

/// Angles are read back wrapped, so a fade starts from the equal angle that is nearest to its goal.
void UnwindAngles(std::span<float> angles, std::span<const float> goal) {
    for (std::size_t axis = 0; axis < angles.size(); ++axis) {
        // Read as 350 with a goal of 10, the angle becomes -10, so the blend turns 20 degrees and
        // not 340.
        angles[axis] = goal[axis] - DeltaDegrees(angles[axis], goal[axis]);
    }
}

}  // namespace

void Playback::Play(Ref<SceneObject> root, const Start& start) {
    length = start.clip->Length();
    now = start;
    time = start.fromSeconds;
    finished = false;
    for (auto& [key, channel] : channels) channel.track = nullptr;
    for (const AnimationTrack& track : now.clip->tracks) Guarded([&] { Bind(root, track); });
    for (auto& [key, channel] : channels) {
        if (channel.driven && channel.property.target) channel.fadeFrom = channel.property.get();
    }
}

void Playback::Bind(const Ref<SceneObject>& root, const AnimationTrack& track) {
    Channel& channel = channels[{track.path, track.property}];
    if (!channel.property.get) {
        // Rest is read once, at the first bind; read again later, it would hold what an earlier
        // clip left behind.
        channel.property = AnimatedProperty::Bind(root, track);
        channel.rest = channel.property.get();
    }
    if (track.Width() == 0 || track.Width() != channel.rest.size()) {
        throw Error(R"(In the clip "{}" of {}, each value of "{}" must have {} numbers)", now.clip->name,
                    root->Description(), track.property, channel.rest.size());
    }
    channel.track = &track;
    channel.driven = true;
}

void Playback::Advance(float seconds) {
    if (!now.clip) return;
    time += seconds;
    if (finished) return;

    const auto played = float(std::abs(time - now.fromSeconds));
    const bool fading = played < now.fadeSeconds;
    // Set before the writing below, so the end pose is still written once. A fade longer than the
    // clip holds it back: with 0.1 seconds of clip and 0.15 of fade, writing goes on until 0.15.
    finished = !now.loop && time >= length && !fading;
    const float place = PlaceInClip();
    std::vector<float> value;
    for (auto& [key, channel] : channels) {
        if (!channel.driven || !channel.property.target) continue;
        if (channel.track) {
            channel.track->Sample(place, value);
        } else {
            value = channel.rest;
        }
        if (fading && channel.fadeFrom.size() == value.size()) {
            const std::string& property = key.second;
            if (property == "eulerAngles") UnwindAngles(channel.fadeFrom, value);
            BlendValue(property, value, channel.fadeFrom,
                       glm::smoothstep(0.0f, 1.0f, 1 - played / now.fadeSeconds));
        }
        // Off while it is set, so that a value which is refused gives one error and not one a frame.
        channel.driven = false;
        channel.property.set(value);
        channel.driven = channel.track || fading;
        // A clip may hide the object that plays it.
        if (!now.clip) return;
    }
}

float Playback::NormalizedTime() const {
    if (!now.clip) return 0;
    return length > 0 ? float(time / length) : 1;
}

float Playback::PlaceInClip() const {
    // Floor also wraps a clock that runs backwards: at -0.5 in a clip of 2 seconds, the place is
    // 1.5.
    return float(now.loop && length > 0 ? time - length * std::floor(time / length) : time);
}

}  // namespace arshow
