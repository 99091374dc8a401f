#pragma once

#include <memory>
#include <vector>

#include "core/Service.h"

namespace arshow {

class Catalog;

namespace sound {
class Mixer;
}

enum class SoundOutput {
    /// The sound card; silence where there is none.
    Speakers,
    /// Mixed in game time, into memory.
    Loopback,
};

/// Owns the sound output and moves sounds and videos on.
class Media : public Service<Media> {
public:
    static constexpr int kSampleRate = 44100;

    explicit Media(SoundOutput output);
    ~Media();

    void Step(float seconds);
    /// Silences everything while the application is paused.
    void SetPaused(bool value);

    /// What the loopback output mixed in the last step: left and right samples in turn.
    const std::vector<float>& LastMix() const;

private:
    std::unique_ptr<sound::Mixer> mixer;
    bool paused = false;
};

/// Makes this folder's components known to templates, and the pictures, sounds and videos that they name.
void RegisterMedia(Catalog& catalog);

}  // namespace arshow
