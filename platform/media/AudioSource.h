#pragma once

#include "media/AudioClip.h"
#include "scene/Component.h"

namespace arshow {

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

    /// Changing it stops the sound that plays.
    Shared<AudioClip> clip;
    bool loop = false;
    /// Plays whenever the source is enabled.
    bool autoPlay = false;
    float volume = 1;
};

}  // namespace arshow
