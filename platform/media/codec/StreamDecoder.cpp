#include "media/codec/StreamDecoder.h"

#include "core/Error.h"

namespace arshow::codec {
namespace {

constexpr int kMaxVideoPixels = 4096 * 4096;
constexpr int kMaxSamplesAtOnce = 1 << 22;

}  // namespace

StreamDecoder::StreamDecoder(std::unique_ptr<Container> opened, AVMediaType kind) {
    Use(std::move(opened), kind);
    decoder = NewCodec(avcodec_find_decoder(stream->codecpar->codec_id), Name());
    Check(avcodec_parameters_to_context(decoder.get(), stream->codecpar), Name());
    decoder->pkt_timebase = stream->time_base;
    decoder->max_pixels = kMaxVideoPixels;
    decoder->max_samples = kMaxSamplesAtOnce;
    Check(avcodec_open2(decoder.get(), nullptr, nullptr), Name());
}

void StreamDecoder::Use(std::unique_ptr<Container> opened, AVMediaType kind) {
    const AVStream* chosen = opened->Choose(kind);
    if (!chosen) throw Error("{}: the file holds no {}", opened->name, av_get_media_type_string(kind));
    container = std::move(opened);
    stream = chosen;
    allRead = false;
}

void StreamDecoder::Restart(std::unique_ptr<Container> reopened) {
    Use(std::move(reopened), decoder->codec_type);
    avcodec_flush_buffers(decoder.get());
}

Owned<AVFrame> StreamDecoder::Next() {
    auto frame = Own(av_frame_alloc());
    while (avcodec_receive_frame(decoder.get(), frame.get()) < 0) {
        if (allRead) return nullptr;
        allRead = !container->Read(*packet);
        avcodec_send_packet(decoder.get(), allRead ? nullptr : packet.get());
    }
    return frame;
}

std::optional<double> StreamDecoder::SecondsOf(const AVFrame& frame) const {
    if (frame.best_effort_timestamp == AV_NOPTS_VALUE) return {};
    return frame.best_effort_timestamp * av_q2d(stream->time_base);
}

}  // namespace arshow::codec
