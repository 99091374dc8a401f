#pragma once

#include <vector>

#include "media/codec/StreamDecoder.h"
#include "media/sound/Sample.h"

namespace arshow::codec {

/// The samples of a sound file or of a video's sound track, whatever rate and channels it has.
class SoundDecoder {
public:
    /// Decodes the first samples, and throws when there are none.
    explicit SoundDecoder(std::unique_ptr<Container> container);

    /// Where the first sample lies in the file's own time.
    double Origin() const { return origin; }

    /// Fills `into` with the next samples and returns their number, which falls short only at the end.
    std::size_t Read(std::span<sound::Sample> into);

private:
    struct Setup {
        int format = -1;
        int rate = 0;
        int channels = 0;

        bool operator==(const Setup&) const = default;
    };

    void SetUp(const AVFrame& frame);
    /// Replaces `decoded`; null gives what the resampler still holds.
    void Resample(const AVFrame* frame);

    StreamDecoder decoder;
    Setup setup;
    Owned<SwrContext> resampler;
    std::vector<sound::Sample> decoded;
    std::size_t used = 0;
    double origin = 0;
    bool ended = false;
};

}  // namespace arshow::codec
