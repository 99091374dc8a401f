/*
 * Sends a clip of grey pictures through an H.264 encoder and straight on into a decoder, so that
 * what comes back carries the losses of the bit rate. Each picture fills the brightness plane of a
 * frame; the packets it yields go to the decoder at once, and decoded frames become full-range
 * grey again. The n-th decoded frame takes its intrinsics and index from the n-th original, which
 * holds only because frames leave in the order they entered. Both codecs must be flushed at the
 * end, the encoder first.
 */
#include "tracker/Compression.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/opt.h>
}

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace arshow::bench {
namespace {

template <class T, void (*Free)(T**)>
struct Freed {
    // FFmpeg's free functions take the pointer's address and null it; here they null only this
    // copy.
    void operator()(T* pointer) const { Free(&pointer); }
};
using Codec = std::unique_ptr<AVCodecContext, Freed<AVCodecContext, avcodec_free_context>>;
using Frame = std::unique_ptr<AVFrame, Freed<AVFrame, av_frame_free>>;
using Packet = std::unique_ptr<AVPacket, Freed<AVPacket, av_packet_free>>;

void Check(int result, const char* what) {
    // EAGAIN and the end of the stream are states of a codec, not failures. A frame dropped that
    // way would still show in the count that ends ThroughH264.
    if (result < 0 && result != AVERROR(EAGAIN) && result != AVERROR_EOF)
        throw std::runtime_error(std::string("H.264 could not ") + what);
}

// The studio's pictures are grey, so the colour planes stay flat and only brightness goes through the codec,
// in the video range that phones record.
constexpr int kBlack = 16, kWhiteRange = 219, kNoColour = 128;

Codec Open(const AVCodec* codec, Size size, int bitRate, int framesPerSecond) {
    if (!codec) throw std::runtime_error("H.264 is not available");
    Codec context(avcodec_alloc_context3(codec));
    context->width = size.x;
    context->height = size.y;
    context->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, so a frame's index can serve as its timestamp.
    context->time_base = {1, framesPerSecond};
    context->framerate = {framesPerSecond, 1};
    context->bit_rate = bitRate;
    context->gop_size = framesPerSecond;
    // B-frames would make the coding order differ from the order of display.
    context->max_b_frames = 0;
    context->thread_count = 1;
    // The preset is an option of libx264 itself, so the decoder is not given it.
    if (av_codec_is_encoder(codec)) av_opt_set(context->priv_data, "preset", "veryfast", 0);
    Check(avcodec_open2(context.get(), codec, nullptr), "be opened");
    return context;
}

}  // namespace

std::vector<CameraPicture> ThroughH264(const std::vector<CameraPicture>& clip, int bitRate,
                                       int framesPerSecond) {
    if (clip.empty()) return {};
    // The first picture's size stands for all. Width and height must be even, as the colour planes
    // are half as large each way.
    const Size size = clip.front().picture->size;
    const Codec encoder = Open(avcodec_find_encoder_by_name("libx264"), size, bitRate, framesPerSecond);
    const Codec decoder = Open(avcodec_find_decoder(AV_CODEC_ID_H264), size, bitRate, framesPerSecond);
    const Packet packet(av_packet_alloc());
    const Frame decoded(av_frame_alloc());
    std::vector<CameraPicture> out;

    const auto drainDecoder = [&] {
        while (avcodec_receive_frame(decoder.get(), decoded.get()) == 0) {
            // The number of pictures already out is the index of this one; at() throws if the
            // decoder yields more than went in.
            const CameraPicture& original = clip.at(out.size());
            auto picture = std::make_shared<Picture>(size, PixelFormat::Grey);
            for (int y = 0; y < size.y; ++y) {
                // Rows may be padded, so they lie linesize apart, not width.
                const std::uint8_t* row = decoded->data[0] + std::ptrdiff_t(y) * decoded->linesize[0];
                for (int x = 0; x < size.x; ++x) {
                    // Lossy coding can stray outside 16 to 235, hence the clamp below.
                    const int grey = (row[x] - kBlack) * 255 / kWhiteRange;
                    picture->pixels[std::size_t(y) * size.x + x] =
                        static_cast<std::uint8_t>(std::clamp(grey, 0, 255));
                }
            }
            out.push_back({std::move(picture), original.intrinsics, original.index});
        }
    };
    const auto drainEncoder = [&] {
        while (avcodec_receive_packet(encoder.get(), packet.get()) == 0) {
            Check(avcodec_send_packet(decoder.get(), packet.get()), "decode");
            av_packet_unref(packet.get());
            drainDecoder();
        }
    };

    for (int index = 0; const CameraPicture& shot : clip) {
        const Frame frame(av_frame_alloc());
        frame->format = AV_PIX_FMT_YUV420P;
        frame->width = size.x;
        frame->height = size.y;
        Check(av_frame_get_buffer(frame.get(), 0), "take a frame");
        const Picture& picture = *shot.picture;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                const int grey = *picture.At(x, y);
                // Grey 100 becomes 16 + (21900 + 127) / 255 = 102, and the way back gives 86 * 255
                // / 219 = 100.
                frame->data[0][std::ptrdiff_t(y) * frame->linesize[0] + x] =
                    static_cast<std::uint8_t>(kBlack + (grey * kWhiteRange + 127) / 255);
            }
        }
        for (int plane = 1; plane <= 2; ++plane) {
            for (int y = 0; y < size.y / 2; ++y)
                std::fill_n(frame->data[plane] + std::ptrdiff_t(y) * frame->linesize[plane], size.x / 2,
                            kNoColour);
        }
        frame->pts = index++;
        Check(avcodec_send_frame(encoder.get(), frame.get()), "encode");
        drainEncoder();
    }
    // A null frame ends the input and makes the encoder give up the frames it has held back.
    Check(avcodec_send_frame(encoder.get(), nullptr), "finish encoding");
    drainEncoder();
    // Only now has the decoder had every packet, so it can be flushed too.
    Check(avcodec_send_packet(decoder.get(), nullptr), "finish decoding");
    drainDecoder();
    if (out.size() != clip.size()) throw std::runtime_error("H.264 lost frames");
    return out;
}

}  // namespace arshow::bench
