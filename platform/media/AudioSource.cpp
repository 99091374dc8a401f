/*
 * Plays a clip by keeping a position in game time, from which the mixer fetches samples at each
 * step. The field `started` remembers which clip that position belongs to, so a changed `clip` is
 * noticed and stops the old sound. Play and Seek take a new run from the mixer, and the steps in
 * between pass on the same one.
 */
#include "media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "media/sound/Mixer.h"
#include "media/sound/SampleStore.h"

namespace arshow {

void AudioSource::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("clip", clip).Add("loop", loop).Add("autoPlay", autoPlay).Add("volume", volume);
}

void AudioSource::OnEnable() {
    if (autoPlay) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!clip || !IsEnabled() || !Self()->IsShown()) return;
    // A paused clip keeps its position, while one that plays already starts over. After Stop()
    // `started` is null, so a position set by Seek() survives until here.
    if (playing || (started && started != clip)) Stop();
    started = clip;
    playing = true;
    run = sound::Mixer::NewRun();
}

void AudioSource::Play(Shared<AudioClip> sound) {
    Stop();
    clip = std::move(sound);
    Play();
}

void AudioSource::Pause() { playing = false; }

void AudioSource::Stop() {
    playing = false;
    started = nullptr;
    position = 0;
    looped = false;
}

bool AudioSource::IsPlaying() const { return playing && started == clip; }

void AudioSource::Seek(float seconds) {
    if (started != clip) Stop();
    constexpr float kLatest = 1e6f;
    // Negative numbers and NaN both fail the comparison and become 0.
    position = seconds > 0 ? std::min(seconds, kLatest) : 0;
    run = sound::Mixer::NewRun();
}

void AudioSource::Step(float seconds, sound::Mixer& mixer) {
    if (started && started != clip) Stop();
    if (!playing) return;

    const sound::SampleStore& samples = clip->Samples();
    const auto decoded = samples.Decoded();
    const double length = sound::ToSeconds(decoded.samples);
    // A stream wraps only once it is complete, as its length is not final before. The test for
    // samples also keeps the modulo below from dividing by zero.
    const bool wraps = loop && decoded.complete && decoded.samples > 0;
    // When looping ends at position 23 of a 10 second clip, playing goes on from 3 and stops at
    // 10.
    if (!wraps && looped) {
        // The pass under way becomes the last.
        Seek(length > 0 ? static_cast<float>(std::fmod(position, length)) : 0);
    }

    mixer.Play(run, position, seconds, volume, [&](std::int64_t from, std::span<sound::Sample> into) {
        return samples.Read(wraps ? from % decoded.samples : from, into);
    });

    // A stream waits at the end of what has arrived.
    position = wraps ? position + seconds : std::max(position, std::min(position + seconds, length));
    looped = wraps && position >= length;
    if (wraps || !decoded.complete || position < length) return;
    if (!decoded.failure.empty()) LogWarning("{}", decoded.failure);
    Stop();
}

}  // namespace arshow
