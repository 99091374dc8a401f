/*
 * Streams a sound through one OpenAL source as a queue of short buffers. Each Follow removes the
 * buffers already played, checks the output's position against the wanted one, and tops up the
 * queue. The samples from queuedFrom to queuedTo are those in the queue, so both must change along
 * with it.
 */
#include "media/sound/Voice.h"

#include <AL/al.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace arshow::sound {
namespace {

/// Bridges a frame that comes late.
constexpr double kLeadSeconds = 0.2;
constexpr double kMaxDriftSeconds = 0.15;
constexpr int kBufferSamples = 2048;

}  // namespace

Voice::Voice() { alGenSources(1, &source); }

Voice::~Voice() {
    DropAll();
    alDeleteSources(1, &source);
}

void Voice::Follow(std::int64_t position, float seconds, float volume, const SampleReader& read) {
    if (!alIsSource(source)) return;  // The output has run out of them.
    DropPlayed();
    const bool inStep = Property(AL_SOURCE_STATE) == AL_PLAYING &&
                        std::abs(Heard() - position) <= ToSamples(kMaxDriftSeconds);
    if (!inStep) {
        DropAll();
        // Set after DropAll, which moves queuedFrom on as it removes buffers.
        queuedFrom = queuedTo = position;
    }

    std::array<Sample, kBufferSamples> samples;
    // A step of 0.02 seconds fills the queue to 0.22 seconds past the position. The samples can be
    // reused each time round, because OpenAL copies them.
    while (queuedTo < position + ToSamples(seconds + kLeadSeconds)) {
        const std::size_t count = read(queuedTo, samples);
        if (count == 0) break;
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), count * sizeof(Sample), Media::kSampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
        queuedTo += count;
    }

    alSourcef(source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
    // A source that ran dry has stopped, so it counts as out of step and is started again here.
    if (!inStep) alSourcePlay(source);
}

// OpenAL counts the offset from the first buffer still queued, which is why DropPlayed adds the
// length of each one it removes.
std::int64_t Voice::Heard() const { return queuedFrom + Property(AL_SAMPLE_OFFSET); }

int Voice::Property(int which) const {
    ALint value = 0;
    alGetSourcei(source, which, &value);
    return value;
}

void Voice::DropPlayed() {
    for (int played = Property(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        ALint bytes = 0;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alGetBufferi(buffer, AL_SIZE, &bytes);
        alDeleteBuffers(1, &buffer);
        queuedFrom += bytes / sizeof(Sample);
    }
}

void Voice::DropAll() {
    // Stopping marks all queued buffers as played; only such buffers can be taken off the queue.
    alSourceStop(source);
    DropPlayed();
}

}  // namespace arshow::sound
