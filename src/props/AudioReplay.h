#pragma once

#include "props/PropSounds.h"

namespace arshow {

/// Plays its object's sound at once, and again from its start at a fixed rate.
class AudioReplay final : public Component {
public:
    void Fields(FieldList& fields) override {
        Component::Fields(fields);
        fields.Add("repeatRate", repeatRate);
    }

protected:
    void Awake() override { audioSource = OwnSound(*this); }
    void Start() override {
        if (repeatRate <= 0) return PlaySound();
        Every(repeatRate, [this] { PlaySound(); });
    }

private:
    void PlaySound() { audioSource->Play(audioSource->clip); }

    /// In seconds; without one the sound plays once.
    float repeatRate = 0;

    Ref<AudioSource> audioSource;
};

}  // namespace arshow
