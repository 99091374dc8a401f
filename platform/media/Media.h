#pragma once

#include <vector>

#include "core/Service.h"

namespace arshow {

class Catalog;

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
    void SetPaused(bool paused);

    /// What the loopback output mixed in the last step: left and right samples in turn.
    const std::vector<float>& LastMix() const;
};

void RegisterMedia(Catalog& catalog);

}  // namespace arshow
