#pragma once

#include <deque>
#include <mutex>
#include <stop_token>
#include <string>

#include "media/codec/MediaFile.h"
#include "media/sound/Sample.h"

namespace arshow::sound {

/// The samples of a clip. One thread may fill it while another plays from it.
class SampleStore {
public:
    struct Extent {
        std::int64_t samples = 0;
        bool complete = false;
        std::string failure;  ///< Why the decoding broke off.
    };

    /// Decodes a file to its end or until asked to stop, and marks the store complete whatever happens.
    void Fill(const codec::SharedFile& file, const std::stop_token& stop = {});

    Extent Decoded() const;
    std::size_t Read(std::int64_t position, std::span<Sample> into) const;

private:
    mutable std::mutex mutex;
    std::deque<Sample> samples;
    bool complete = false;
    std::string failure;
};

}  // namespace arshow::sound
