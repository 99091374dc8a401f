#pragma once

#include "media/AudioClip.h"
#include "scene/Component.h"

namespace arshow {

namespace sound {
class Mixer;
}

/// Plays one sound at a time. Playing follows game time, so it goes on alike with or without a sound card.
/// Hiding the object stops it.
class AudioSource final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Plays `clip` from its start, or goes on after Pause(). Does nothing without a clip or while hidden.
    void Play();
    /// Makes a sound the clip and plays it from its start.
    void Play(Shared<AudioClip> sound);
    void Pause();
    void Stop();
    bool IsPlaying() const;
    /// Where it plays, or where the next Play() starts, in seconds.
    void Seek(float seconds);

    /// For Media to call, once a frame.
    void Step(float seconds, sound::Mixer& mixer);

    /// Changing it stops the sound that plays.
    Shared<AudioClip> clip;
    bool loop = false;
    /// Plays whenever the source is enabled.
    bool autoPlay = false;
    float volume = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The clip that `position` is in.
    Shared<AudioClip> started;
    bool playing = false;
    /// In seconds. It runs on past the clip's length while the clip loops.
    double position = 0;
    bool looped = false;
    std::uint64_t run = 0;
};

}  // namespace arshow
