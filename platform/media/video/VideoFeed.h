#pragma once

#include <optional>
#include <vector>

#include "media/codec/Frames.h"
#include "media/codec/SoundDecoder.h"
#include "media/codec/VideoDecoder.h"
#include "media/video/Stretch.h"

namespace arshow::video {

/// Decodes a video and its sound as one pass after another without end, on a time line that starts at zero.
/// So the start of the next pass is always at hand, and a loop has no gap. For one worker at a time.
class VideoFeed {
public:
    /// Starts at a frame, or at the last one if there are fewer.
    VideoFeed(codec::SharedFile source, int firstFrame);

    /// Goes on until a frame reaches the given time, or `maxFrames` are decoded.
    Stretch Decode(double until, std::size_t maxFrames);

private:
    /// Starts the sound at the given time of the pass.
    void OpenSound(double seconds);
    void DecodeSound(double until, std::vector<sound::Sample>& into);
    void BeginNextPass(std::vector<sound::Sample>& sound);
    VideoFrame ToPlanes(codec::Owned<AVFrame> picture);

    codec::SharedFile file;
    codec::VideoDecoder pictures;
    codec::Scaler scaler{codec::Scaler::Quality::Fast};
    /// The frame to start at, until it has been handed out.
    std::optional<codec::VideoDecoder::Frame> first;
    /// Where the current pass began on the time line.
    double passStart = 0;

    std::optional<codec::SoundDecoder> track;
    /// Samples of silence still to come before the track sets in.
    std::int64_t silence = 0;
    std::int64_t samplesDecoded = 0;
};

}  // namespace arshow::video
