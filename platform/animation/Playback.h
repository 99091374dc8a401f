#pragma once

#include <map>

#include "animation/AnimatedProperty.h"

namespace arshow {

/// One clip after another playing on a tree of objects. What the clip before moved and the new one does not
/// goes back to how it was first found.
class Playback {
public:
    struct Start {
        Shared<AnimationClip> clip;
        bool loop = false;
        float fromSeconds = 0;
        /// How long the pose that the objects are in takes to give way to the clip's.
        float fadeSeconds = 0;
    };

    /// A track that fits nothing below `root` logs an error and is left out.
    void Play(Ref<SceneObject> root, const Start& start);
    /// Leaves the objects as they are.
    void Stop() { now = {}; }
    /// Moves the objects. Once a clip that does not loop has reached its end, it leaves them alone.
    void Advance(float seconds);

    const Shared<AnimationClip>& Clip() const { return now.clip; }
    /// Goes on beyond the clip's length.
    double Time() const { return now.clip ? time : 0; }
    /// The same in lengths of the clip.
    float NormalizedTime() const;

private:
    struct Channel {
        AnimatedProperty property;
        std::vector<float> rest;
        std::vector<float> fadeFrom;
        /// Of the current clip; null while the property returns to rest.
        const AnimationTrack* track = nullptr;
        bool driven = false;
    };

    void Bind(const Ref<SceneObject>& root, const AnimationTrack& track);
    float PlaceInClip() const;

    /// By path and property.
    std::map<std::pair<std::string, std::string>, Channel> channels;
    Start now;
    float length = 0;
    double time = 0;
    bool finished = false;
};

}  // namespace arshow
