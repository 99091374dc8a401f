#pragma once

#include <deque>
#include <optional>

#include "media/codec/MediaFile.h"
#include "media/video/Stretch.h"
#include "scene/Event.h"

namespace arshow::sound {
class Mixer;
}

namespace arshow::video {

class VideoFeed;

/// A clock that runs through a video, and the frames and sound that workers have decoded ahead of it. The
/// clock waits for a worker that falls behind, so picture and sound stay together.
class Playback final : public Object {
public:
    struct Due {
        std::optional<TimedFrame> frame;
        int passesEnded = 0;
    };

    using Failed = std::function<void(const std::string& failure)>;

    /// `open` runs on a worker. `ready` is called with the first frame; `failed`, at most once, when the
    /// video cannot be read, at first or later on.
    Playback(std::function<codec::SharedFile()> open, int firstFrame, std::function<void(TimedFrame)> ready,
             Failed failed);

    bool IsReady() const { return feed != nullptr; }

    /// What the clock has reached since the last call. Without `loop` it stops at the end of a pass.
    Due TakeDue(bool loop);
    /// Plays the sound for one step and moves the clock on.
    void Advance(float seconds, bool loop, sound::Mixer& mixer);

private:
    void DecodeAhead();
    void Append(Stretch stretch);
    /// How far the clock may run.
    double Limit(bool loop) const;

    std::shared_ptr<VideoFeed> feed;
    bool decoding = false;
    double clock = 0;
    std::deque<TimedFrame> frames;
    std::deque<sound::Sample> samples;
    std::int64_t firstSample = 0;  ///< The position of `samples` on the time line.
    std::uint64_t run;
    Failed failed;
};

}  // namespace arshow::video
