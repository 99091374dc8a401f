/*
 * Turns a file into stretches of frames and matching sound. Decode takes pictures until the time
 * or the count is reached, then decodes sound up to the last picture. When the pictures run out,
 * BeginNextPass fills the sound to the end of the pass and reopens both decoders. The time line
 * runs on through passStart and samplesDecoded, which are never set back.
 */
#include "media/video/VideoFeed.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/Error.h"

namespace arshow::video {
namespace {

using namespace codec;

/// A sound track that claims to start further off than this is taken to be wrong.
constexpr double kMaxSoundOffset = 3600;

void Skip(SoundDecoder& track, std::int64_t count) {
    std::array<sound::Sample, 1024> unheard;
    while (count > 0) {
        const std::size_t read = track.Read(std::span(unheard).first(std::min(count, std::ssize(unheard))));
        if (read == 0) return;
        count -= read;
    }
}

}  // namespace

VideoFeed::VideoFeed(SharedFile source, int firstFrame)
    : file(std::move(source)), pictures(Container::OfVideo(file)), first(pictures.Take()) {
    while (first->index < firstFrame && !pictures.AtEnd()) first = pictures.Take();
    // Puts the starting frame at zero. Starting 2 seconds into a video of 10 gives -2, and the
    // next pass then begins at -2 + 10 = 8.
    passStart = -first->seconds;
    OpenSound(first->seconds);
}

Stretch VideoFeed::Decode(double until, std::size_t maxFrames) {
    Stretch stretch;
    do {
        // While `first` is held the pictures may already be at their end, yet that frame still
        // belongs to this pass.
        const bool followsPass = !first && pictures.AtEnd();
        if (followsPass) BeginNextPass(stretch.sound);
        VideoDecoder::Frame frame = first ? *std::exchange(first, std::nullopt) : pictures.Take();
        stretch.frames.push_back(
            {ToPlanes(std::move(frame.picture)), frame.index, passStart + frame.seconds, followsPass});
    } while (stretch.frames.back().seconds < until && stretch.frames.size() < maxFrames);
    DecodeSound(stretch.frames.back().seconds, stretch.sound);
    return stretch;
}

void VideoFeed::BeginNextPass(std::vector<sound::Sample>& sound) {
    passStart += pictures.NextSeconds();
    // Must come before the track is reopened, as it takes the rest of the old one and pads it with
    // silence.
    DecodeSound(passStart, sound);
    pictures.Restart(Container::OfVideo(file));
    if (track) OpenSound(0);
}

void VideoFeed::OpenSound(double seconds) {
    try {
        // If this throws, the optional is left empty, which DecodeSound and BeginNextPass take as
        // a silent video.
        track.emplace(Container::OfVideo(file));
    } catch (const Error&) {
        return;  // Without a sound track that can be decoded, the video plays in silence.
    }

    double late = track->Origin() - pictures.Origin();
    if (std::abs(late) > kMaxSoundOffset) late = 0;
    // A track at 0.5 and pictures at 0.2 make the sound 0.3 seconds late. Starting at 0 gives 0.3
    // of silence; starting at 1 gives -0.7, so 0.7 of the track is skipped.
    late -= seconds;
    silence = sound::ToSamples(std::max(late, 0.0));
    Skip(*track, sound::ToSamples(std::max(-late, 0.0)));
}

void VideoFeed::DecodeSound(double until, std::vector<sound::Sample>& into) {
    // Counted from the total so far, so rounding does not build up over many stretches.
    const std::int64_t count = sound::ToSamples(until) - samplesDecoded;
    if (!track || count <= 0) return;
    // Whatever the track does not cover stays silent.
    into.resize(into.size() + count);
    const std::int64_t silent = std::min(silence, count);
    // With 300 samples of silence left and 1000 wanted, the first 300 stay zero and the track
    // fills the other 700. If it ends early, the rest stays zero too.
    track->Read(std::span(into).last(count - silent));
    silence -= silent;
    samplesDecoded += count;
}

VideoFrame VideoFeed::ToPlanes(Owned<AVFrame> picture) {
    const Size size = pictures.StoredSize();
    const bool planar = picture->format == AV_PIX_FMT_YUV420P || picture->format == AV_PIX_FMT_YUVJ420P;
    // Pictures can change size midway, and a negative line size means rows stored bottom up; both
    // are converted to the one layout handed out.
    if (!planar || SizeOf(*picture) != size || picture->linesize[0] < 0) {
        picture = scaler.Convert(*picture, size, AV_PIX_FMT_YUV420P);
    }

    VideoFrame frame{.fullRange = IsFullRange(*picture),
                     .bt709 = IsBt709(*picture),
                     .quarterTurns = pictures.QuarterTurns()};
    for (int plane = 0; plane < 3; ++plane) {
        // Colour planes have half the size, rounded up: 5x3 gives 3x2.
        frame.planes[plane] = {picture->data[plane], picture->linesize[plane],
                               plane == 0 ? size : (size + 1) / 2};
    }
    // The planes point into this picture's memory, so the frame has to own it.
    frame.storage = std::move(picture);
    return frame;
}

}  // namespace arshow::video
