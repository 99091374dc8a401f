/*
 * Keeps one picture decoded ahead, which tells both whether the video has ended and how long the
 * picture before it is shown. Take hands out that picture, decodes the next and adds up the
 * durations, so times count from zero whatever the file's own stamps say.
 */
#include "media/codec/VideoDecoder.h"

extern "C" {
#include <libavutil/display.h>
}

#include <algorithm>
#include <cmath>

#include "core/Error.h"
#include "media/codec/Frames.h"

namespace arshow::codec {
namespace {

constexpr double kShortestFrame = 1.0 / 240;
constexpr double kLongestFrame = 30;
constexpr double kUsualFramesPerSecond = 30;

}  // namespace

VideoDecoder::VideoDecoder(std::unique_ptr<Container> container)
    : decoder(std::move(container), AVMEDIA_TYPE_VIDEO) {
    DecodeFirst();
}

void VideoDecoder::Restart(std::unique_ptr<Container> reopened) {
    decoder.Restart(std::move(reopened));
    DecodeFirst();
}

void VideoDecoder::DecodeFirst() {
    // Also sets the index and the time back to zero, so that a restarted pass counts like the
    // first.
    upcoming = {decoder.Next()};
    if (AtEnd()) throw Error("{}: the video is broken or too large", decoder.Name());
    size = SizeOf(*upcoming.picture);
    origin = decoder.SecondsOf(*upcoming.picture).value_or(0);
}

int VideoDecoder::QuarterTurns() const {
    std::size_t bytes = 0;
    const auto* matrix = av_stream_get_side_data(&decoder.Stream(), AV_PKT_DATA_DISPLAYMATRIX, &bytes);
    if (!matrix || bytes < 9 * sizeof(std::int32_t)) return 0;
    const double anticlockwise = av_display_rotation_get(reinterpret_cast<const std::int32_t*>(matrix));
    // The matrix gives anticlockwise degrees: -90 becomes (4 + 1) % 4 = 1 clockwise turn, and 90
    // becomes 3. A broken matrix can give NaN, which must not be rounded.
    return std::isfinite(anticlockwise) ? (4 - std::lround(anticlockwise / 90)) % 4 : 0;
}

double VideoDecoder::FramesPerSecond() const {
    const AVRational rate = decoder.Stream().avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0) return kUsualFramesPerSecond;
    return std::clamp(av_q2d(rate), 1 / kLongestFrame, 1 / kShortestFrame);
}

VideoDecoder::Frame VideoDecoder::Take() {
    Frame taken = std::move(upcoming);
    upcoming = {decoder.Next(), taken.index + 1};

    double shownFor = 1 / FramesPerSecond();
    const auto from = decoder.SecondsOf(*taken.picture);
    const auto to = AtEnd() ? std::nullopt : decoder.SecondsOf(*upcoming.picture);
    // Stamps of 1.00 and 1.04 give 0.04 seconds; a stamp that runs backwards gives 1/240. The last
    // picture has no successor and keeps the length from the frame rate.
    if (from && to) shownFor = std::clamp(*to - *from, kShortestFrame, kLongestFrame);
    upcoming.seconds = taken.seconds + shownFor;
    return taken;
}

}  // namespace arshow::codec
