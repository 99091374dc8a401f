/*
 * Opens a codec for one stream of a container and pulls frames from it, reading packets only while
 * the codec has no frame to give. The constructor and Restart both go through Use, which picks the
 * stream and clears allRead. Next then runs until the container is empty and the codec is drained.
 */
#include "media/codec/StreamDecoder.h"

#include <cstdint>

#include "core/Error.h"

namespace arshow::codec {
namespace {

constexpr int kMaxVideoSide = 4096;
// Limits the area, not each side: 8192x2048 comes to exactly 16777216 pixels and passes.
constexpr int kMaxVideoPixels = kMaxVideoSide * kMaxVideoSide;
constexpr int kMaxSamplesAtOnce = 1 << 22;
/// Says what is wrong with a stream that the decoder refused with no more than "Invalid argument".
void ExplainRefusal(const AVCodecParameters& given, const std::string& name) {
    if (given.codec_type == AVMEDIA_TYPE_VIDEO && std::int64_t(given.width) * given.height > kMaxVideoPixels) {
        throw Error("{}: its pictures are {}x{}, larger than the {}x{} that a video may have", name, given.width,
                    given.height, kMaxVideoSide, kMaxVideoSide);
    }
    if (given.codec_type == AVMEDIA_TYPE_AUDIO) CheckChannels(given.ch_layout.nb_channels, name);
}

}  // namespace

void CheckChannels(int channels, const std::string& name) {
    if (channels < 1 || channels > kMaxChannels) {
        throw Error("{}: it has {} channels, where a sound may have 1 to {}", name, channels, kMaxChannels);
    }
}

StreamDecoder::StreamDecoder(std::unique_ptr<Container> opened, AVMediaType kind) {
    Use(std::move(opened), kind);
    decoder = NewCodec(avcodec_find_decoder(stream->codecpar->codec_id), Name());
    Check(avcodec_parameters_to_context(decoder.get(), stream->codecpar), Name());
    decoder->pkt_timebase = stream->time_base;
    decoder->max_pixels = kMaxVideoPixels;
    decoder->max_samples = kMaxSamplesAtOnce;
    if (const int result = avcodec_open2(decoder.get(), nullptr, nullptr); result < 0) {
        ExplainRefusal(*stream->codecpar, Name());
        Check(result, Name());
    }
}

void StreamDecoder::Use(std::unique_ptr<Container> opened, AVMediaType kind) {
    const AVStream* chosen = opened->Choose(kind);
    if (!chosen) throw Error("{}: the file holds no {}", opened->name, av_get_media_type_string(kind));
    // Moved only once the stream is found, so a throw above leaves the old container and stream in
    // place.
    container = std::move(opened);
    stream = chosen;
    allRead = false;
}

void StreamDecoder::Restart(std::unique_ptr<Container> reopened) {
    Use(std::move(reopened), decoder->codec_type);
    // A codec that was drained at the end takes no more packets until it is flushed.
    avcodec_flush_buffers(decoder.get());
}

Owned<AVFrame> StreamDecoder::Next() {
    auto frame = Own(av_frame_alloc());
    while (avcodec_receive_frame(decoder.get(), frame.get()) < 0) {
        // The null packet has been sent by now, so no further frame means the end.
        if (allRead) return nullptr;
        allRead = !container->Read(*packet);
        // The result is ignored, so that a refused packet is passed over. Null makes the codec
        // give out the frames it still holds.
        avcodec_send_packet(decoder.get(), allRead ? nullptr : packet.get());
    }
    return frame;
}

std::optional<double> StreamDecoder::SecondsOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return {};
    return frame.best_effort_timestamp * av_q2d(stream->time_base);
}

}  // namespace arshow::codec
