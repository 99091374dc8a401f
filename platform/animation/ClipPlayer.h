#pragma once

#include "animation/Playback.h"

namespace arshow {

/// Plays one of its clips at a time on its object and those below it.
class ClipPlayer final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Plays a clip once, at speed 1, and holds its last pose. An unknown name is an error that names the
    /// template.
    void PlayOnce(std::string_view clip, float fromSeconds = 0);
    /// How far a clip has been played, in seconds, up to its length; 0 when it is not the current one.
    float TimeOf(std::string_view clip) const;
    float LengthOf(std::string_view clip) const;

    std::vector<Shared<AnimationClip>> clips;
    /// Plays the first clip in a loop whenever the object is shown, unless it has a StateMachine.
    bool autoPlay = false;

protected:
    void OnEnable() override;
    void OnDisable() override { playback.Stop(); }

private:
    friend class Animation;

    void Advance(float seconds) { playback.Advance(seconds); }
    Shared<AnimationClip> Clip(std::string_view name) const;

    Playback playback;
};

}  // namespace arshow
