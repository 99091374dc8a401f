#pragma once

#include "media/sound/Sample.h"

namespace arshow::sound {

/// One sound on the output. It is fed a little ahead of game time, and set right when it has drifted from it.
class Voice {
public:
    Voice();
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    /// Sees to it that the sound is heard from about `position` on, for longer than a step of `seconds`.
    void Follow(std::int64_t position, float seconds, float volume, const SampleReader& read);

private:
    /// Where the output is in the sound, provided that it plays.
    std::int64_t Heard() const;
    int Property(int which) const;
    void DropPlayed();
    void DropAll();

    unsigned source = 0;
    std::int64_t queuedFrom = 0;
    std::int64_t queuedTo = 0;
};

}  // namespace arshow::sound
