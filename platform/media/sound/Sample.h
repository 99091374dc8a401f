#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>

#include "media/Media.h"

// Every sound is kept as stereo at Media::kSampleRate, so a position means the same in all of them.
namespace arshow::sound {

struct Sample {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

inline std::int64_t ToSamples(double seconds) { return std::llround(seconds * Media::kSampleRate); }
inline double ToSeconds(std::int64_t samples) { return static_cast<double>(samples) / Media::kSampleRate; }

/// Copies as much of a sound as there is from a position on, and returns how many samples that was.
using SampleReader = std::function<std::size_t(std::int64_t position, std::span<Sample> into)>;

inline std::size_t CopySamples(const std::deque<Sample>& samples, std::int64_t from, std::span<Sample> into) {
    if (from < 0 || from >= std::ssize(samples)) return 0;
    const std::size_t count = std::min<std::size_t>(into.size(), samples.size() - from);
    std::copy_n(samples.begin() + from, count, into.begin());
    return count;
}

}  // namespace arshow::sound
