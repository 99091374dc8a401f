#pragma once

#include <map>
#include <memory>
#include <vector>

#include "media/sound/Voice.h"

namespace arshow::sound {

/// The sound output. A sound is heard in the steps in which its player asks for it, so a player that is
/// paused, hidden or destroyed has nothing to give back.
class Mixer {
public:
    /// Tells one unbroken run of a sound from all others. A player takes a new one whenever it jumps.
    static std::uint64_t NewRun();

    explicit Mixer(SoundOutput output);
    ~Mixer();

    /// Plays a sound from the position `at`, in seconds, for the current step.
    void Play(std::uint64_t run, double at, float stepSeconds, float volume, const SampleReader& read);
    /// Ends the sounds that were not asked for in this step, and mixes the others if the output is the
    /// loopback.
    void EndStep(float seconds);

    const std::vector<float>& LastMix() const { return mix; }

private:
    class Device;

    std::unique_ptr<Device> device;
    std::map<std::uint64_t, Voice> askedFor;
    std::map<std::uint64_t, Voice> fromLastStep;
    double elapsed = 0;
    std::vector<float> mix;
};

}  // namespace arshow::sound
