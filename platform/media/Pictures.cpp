/*
 * Decodes, encodes and resizes pictures through FFmpeg. DecodePicture chooses a codec by the
 * leading bytes, decodes the file as a single packet, converts the frame to RGBA and turns it
 * upright. Both encoders go through Encode, which takes size, pixel format and quality from the
 * frame it is given.
 */
#include "media/Pictures.h"

#include <algorithm>

#include "core/Error.h"
#include "core/Text.h"
#include "media/codec/Frames.h"

namespace arshow {
namespace {

using namespace codec;

constexpr int kMaxPixels = 8192 * 8192;
// A long side is allowed as long as the area stays within kMaxPixels: 16384 by 4096 just fits,
// having as many pixels as 8192 by 8192.
constexpr int kMaxSide = 16384;

AVCodecID CodingOf(ByteView bytes, const std::string& name) {
    const std::string_view text = AsText(bytes);
    if (text.starts_with("\x89PNG")) return AV_CODEC_ID_PNG;
    if (text.starts_with("\xFF\xD8\xFF")) return AV_CODEC_ID_MJPEG;
    // RIFF holds other kinds of content too, so bytes 8 to 11 decide. The size is tested first
    // because substr throws when it starts past the end.
    if (text.starts_with("RIFF") && text.size() >= 12 && text.substr(8, 4) == "WEBP") return AV_CODEC_ID_WEBP;
    if (text.starts_with("BM")) return AV_CODEC_ID_BMP;
    if (text.starts_with("GIF8")) return AV_CODEC_ID_GIF;
    throw Error("{}: not a PNG, JPEG, WebP, BMP or GIF picture", name);
}

/// A photograph is stored as the sensor saw it, with a number from 1 to 8 that says how to hold it.
Picture Upright(Picture picture, const AVFrame& frame) {
    const AVDictionaryEntry* entry = av_dict_get(frame.metadata, "Orientation", nullptr, 0);
    // A missing tag or one that is not a number counts as 1, which leaves the picture as it is.
    const int orientation = entry ? ParseInt(Trim(entry->value)).value_or(1) : 1;
    if (orientation < 2 || orientation > 8) return picture;

    struct Hold {
        int quarterTurns;
        bool mirrored;
    };
    // The table starts at orientation 2. Orientation 6 takes entry 4, a single quarter turn, and 5
    // takes entry 3, the same turn and then a mirroring. With an odd number of turns, mirroring
    // first would give another picture.
    constexpr Hold kHolds[] = {{0, true},  {2, false}, {2, true}, {1, true},
                               {1, false}, {3, true},  {3, false}};
    const Hold hold = kHolds[orientation - 2];
    picture = Turned(std::move(picture), hold.quarterTurns);
    return hold.mirrored ? picture.Mirrored() : picture;
}

Bytes Encode(const AVFrame& frame, AVCodecID coding) {
    constexpr std::string_view kWhat = "Encoding a picture";
    const auto encoder = NewCodec(avcodec_find_encoder(coding), kWhat);
    encoder->width = frame.width;
    encoder->height = frame.height;
    encoder->pix_fmt = static_cast<AVPixelFormat>(frame.format);
    encoder->time_base = {1, 1};
    // With this flag the encoder follows the frame's own quality, which EncodeJpeg sets. The
    // minimum of 1 below admits the finest step that it can ask for.
    encoder->flags |= AV_CODEC_FLAG_QSCALE;
    encoder->qmin = 1;
    Check(avcodec_open2(encoder.get(), nullptr, nullptr), kWhat);

    const auto packet = Own(av_packet_alloc());
    // The encoder has to answer this one frame with a packet at once, since it is never flushed.
    Check(avcodec_send_frame(encoder.get(), &frame), kWhat);
    Check(avcodec_receive_packet(encoder.get(), packet.get()), kWhat);
    return {packet->data, packet->data + packet->size};
}

}  // namespace

Picture DecodePicture(ByteView bytes, const std::string& name) {
    // This must precede the cast of the size to int below.
    if (bytes.size() > kMaxFileBytes) throw Error("{}: the file is too large", name);
    const auto decoder = NewCodec(avcodec_find_decoder(CodingOf(bytes, name)), name);
    decoder->max_pixels = kMaxPixels;
    // Makes the decoder fail on damage that it detects instead of covering it up.
    decoder->err_recognition = AV_EF_EXPLODE | AV_EF_BUFFER | AV_EF_CRCCHECK | AV_EF_BITSTREAM;
    Check(avcodec_open2(decoder.get(), nullptr, nullptr), name);

    const auto packet = Own(av_packet_alloc());
    // The packet also gets the zeroed padding that FFmpeg's decoders may read past the data.
    Check(av_new_packet(packet.get(), static_cast<int>(bytes.size())), name);
    std::ranges::copy(bytes, packet->data);

    const auto frame = Own(av_frame_alloc());
    // A decoder can report success and still mark a frame as damaged, hence the flags are tested
    // as well.
    if (avcodec_send_packet(decoder.get(), packet.get()) < 0 ||
        avcodec_receive_frame(decoder.get(), frame.get()) < 0 ||
        std::max(frame->width, frame->height) > kMaxSide || frame->decode_error_flags != 0 ||
        (frame->flags & AV_FRAME_FLAG_CORRUPT) != 0) {
        throw Error("{}: the picture is broken or too large", name);
    }
    return Upright(Scaler(Scaler::Quality::Exact).ToPicture(*frame, SizeOf(*frame), PixelFormat::Rgba),
                   *frame);
}

Bytes EncodePng(const Picture& picture) { return Encode(*ToFrame(picture), AV_CODEC_ID_PNG); }

Bytes EncodeJpeg(const Picture& picture, int quality) {
    const auto frame =
        Scaler(Scaler::Quality::Exact).Convert(*ToFrame(picture), picture.size, AV_PIX_FMT_YUVJ420P);
    // The usual curve from a quality to a percentage of the standard steps; 100 percent is FFmpeg's 8.
    quality = std::clamp(quality, 1, 100);
    // Quality 50 gives 100 percent and step 8; 75 gives 50 percent and step 4. At 100 the result
    // is 0, which the clamp raises to 1, and at 1 it is 400, cut to 31.
    const int percent = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    frame->quality = std::clamp(percent * 8 / 100, 1, 31) * FF_QP2LAMBDA;
    return Encode(*frame, AV_CODEC_ID_MJPEG);
}

Picture Resized(const Picture& picture, Size size) {
    if (size == picture.size) return picture;
    return Scaler(Scaler::Quality::Exact).ToPicture(*ToFrame(picture), size, picture.format);
}

}  // namespace arshow
