/*
 * Decodes a sound file piece by piece into a deque that other threads can read while it grows. The
 * mutex guards the samples and the outcome, and is not held while a piece is decoded, so a reader
 * waits only for an append.
 */
#include "media/sound/SampleStore.h"

#include <algorithm>
#include <array>

#include "core/Error.h"
#include "media/codec/SoundDecoder.h"

namespace arshow::sound {

void SampleStore::Fill(const codec::SharedFile& file, const std::stop_token& stop) {
    std::string fault;
    try {
        codec::SoundDecoder decoder(codec::Container::OfSound(file));
        std::array<Sample, 4096> piece;
        while (!stop.stop_requested()) {
            const std::size_t count = decoder.Read(piece);
            if (count == 0) break;
            const std::lock_guard lock(mutex);
            // Tested before the append, so the store can pass the limit by one piece at most. The
            // throw releases the lock before it is taken again below.
            if (samples.size() * sizeof(Sample) > kMaxFileBytes)
                throw Error("{}: the sound is too long", file->name);
            samples.insert(samples.end(), piece.begin(), piece.begin() + count);
        }
    } catch (const std::exception& error) {
        fault = error.what();
    }
    const std::lock_guard lock(mutex);
    // Set under the same lock as `complete`, so no reader sees a finished store without its
    // failure. A requested stop leaves the failure empty.
    failure = std::move(fault);
    complete = true;
}

SampleStore::Extent SampleStore::Decoded() const {
    const std::lock_guard lock(mutex);
    return {std::ssize(samples), complete, failure};
}

std::size_t SampleStore::Read(std::int64_t position, std::span<Sample> into) const {
    const std::lock_guard lock(mutex);
    return CopySamples(samples, position, into);
}

}  // namespace arshow::sound
