/*
 * Converts between pictures and FFmpeg's frames. Both of the scaler's conversions end in Scale,
 * which settles how the colours are coded and has SetUp rebuild the swscale context only when a
 * size, format, range or coding differs from the last call. A scaler therefore carries state from
 * frame to frame.
 */
#include "media/codec/Frames.h"

extern "C" {
#include <libavutil/imgutils.h>
#include <libavutil/pixdesc.h>
}

#include <algorithm>
#include <cstring>

#include "core/Error.h"

namespace arshow::codec {
namespace {

constexpr std::string_view kWhat = "Converting a picture";

AVPixelFormat PixelsOf(const AVFrame& frame) { return static_cast<AVPixelFormat>(frame.format); }

// Grey has too few components and RGB carries the flag, so both give false, as does a format
// FFmpeg does not know.
bool HasColorPlanes(const AVFrame& frame) {
    const AVPixFmtDescriptor* format = av_pix_fmt_desc_get(PixelsOf(frame));
    return format && format->nb_components >= 3 && !(format->flags & AV_PIX_FMT_FLAG_RGB);
}

// Only describes a frame. The memory comes from NewFrame, or is lent by ToPicture.
Owned<AVFrame> EmptyFrame(Size size, AVPixelFormat format) {
    KeepQuiet();
    auto frame = Own(av_frame_alloc());
    frame->width = size.x;
    frame->height = size.y;
    frame->format = format;
    return frame;
}

/// FFmpeg's vector code reads and writes past the end of a row, so it is never given a picture's rows as they
/// are.
Owned<AVFrame> NewFrame(Size size, AVPixelFormat format) {
    auto frame = EmptyFrame(size, format);
    Check(av_frame_get_buffer(frame.get(), 0), kWhat);
    return frame;
}

const int* Coefficients(bool bt709) { return sws_getCoefficients(bt709 ? SWS_CS_ITU709 : SWS_CS_ITU601); }

}  // namespace

AVPixelFormat FormatOf(PixelFormat format) {
    if (format == PixelFormat::Grey) return AV_PIX_FMT_GRAY8;
    return format == PixelFormat::Rgb ? AV_PIX_FMT_RGB24 : AV_PIX_FMT_RGBA;
}

// RGB and grey count as full range whatever the frame says, and the YUVJ format implies it without
// a mark.
bool IsFullRange(const AVFrame& frame) {
    return frame.color_range == AVCOL_RANGE_JPEG || frame.format == AV_PIX_FMT_YUVJ420P ||
           !HasColorPlanes(frame);
}

bool IsBt709(const AVFrame& frame) {
    if (frame.colorspace != AVCOL_SPC_UNSPECIFIED) return frame.colorspace == AVCOL_SPC_BT709;
    // An unmarked 1280x720 frame of limited range has a shorter side of 720 and counts as BT.709;
    // one of 640x480 does not. A full-range frame without a mark never does.
    return !IsFullRange(frame) && std::min(frame.width, frame.height) >= 720;
}

Owned<AVFrame> ToFrame(const Picture& picture) {
    auto frame = NewFrame(picture.size, FormatOf(picture.format));
    const int row = picture.size.x * picture.Channels();
    // The picture's rows lie back to back while the frame's are padded, so the two need different
    // strides.
    av_image_copy_plane(frame->data[0], frame->linesize[0], picture.pixels.data(), row, row, picture.size.y);
    return frame;
}

Picture Turned(Picture picture, int quarterTurns) {
    if (quarterTurns == 0) return picture;
    if (quarterTurns == 2) return picture.Mirrored().Flipped();
    const Size from = picture.size;
    Picture result({from.y, from.x}, picture.format);
    for (int y = 0; y < from.x; ++y) {
        for (int x = 0; x < from.y; ++x) {
            // For a picture 3 wide and 2 high, the result's top left pixel comes from (0, 1), the
            // bottom left, after one quarter turn, and from (2, 0), the top right, after three.
            const auto* pixel =
                quarterTurns == 1 ? picture.At(y, from.y - 1 - x) : picture.At(from.x - 1 - y, x);
            std::copy_n(pixel, picture.Channels(), result.At(x, y));
        }
    }
    return result;
}

Owned<AVFrame> Scaler::Convert(const AVFrame& frame, Size size, AVPixelFormat format) {
    auto result = NewFrame(size, format);
    Scale(frame, *result);
    return result;
}

Picture Scaler::ToPicture(const AVFrame& frame, Size size, PixelFormat format) {
    // The picture's own memory is lent with aligned, padded rows, which are then closed up: a photograph is
    // too large to be held twice.
    constexpr int kAlignment = 64;
    const auto lent = EmptyFrame(size, FormatOf(format));
    // Refuses empty and overlarge sizes before they are multiplied below.
    Check(av_image_check_size(size.x, size.y, 0, nullptr), kWhat);
    const int row = size.x * static_cast<int>(format);
    // Leaves 65 to 128 spare bytes in each row. An RGB row of 100 pixels has 300 bytes and is
    // padded to (4 + 2) * 64 = 384.
    const int paddedRow = (row / kAlignment + 2) * kAlignment;
    // Grey takes one byte a pixel, so this is a plain byte buffer for now. The two extra rows make
    // room for the shift of 1 to 64 bytes that aligns the start, and for writes past the last row.
    Picture picture({paddedRow, size.y + 2}, PixelFormat::Grey);
    std::uint8_t* const start = picture.pixels.data();
    lent->data[0] = start + kAlignment - reinterpret_cast<std::uintptr_t>(start) % kAlignment;
    lent->linesize[0] = paddedRow;
    Scale(frame, *lent);

    // Goes from the top down: a row's new place ends before the next row's old one begins, so
    // nothing is overwritten before it has moved. A row may overlap its own old place, which
    // memmove allows.
    for (std::size_t y = 0; y < std::size_t(size.y); ++y) {
        std::memmove(start + y * row, lent->data[0] + y * paddedRow, row);
    }
    picture.size = size;
    picture.format = format;
    picture.pixels.resize(std::size_t(row) * size.y);
    return picture;
}

void Scaler::Scale(const AVFrame& from, AVFrame& to) {
    // Between two kinds of colour planes the coding stays as it is, which spares a detour through RGB.
    const bool bt709 = HasColorPlanes(from) ? IsBt709(from) : IsBt709(to);
    // Noted on the frame so that whoever receives it, such as an encoder, can declare the same
    // coding.
    to.colorspace = bt709 ? AVCOL_SPC_BT709 : AVCOL_SPC_BT470BG;
    to.color_range = IsFullRange(to) ? AVCOL_RANGE_JPEG : AVCOL_RANGE_MPEG;

    SetUp(
        {SizeOf(from), SizeOf(to), PixelsOf(from), PixelsOf(to), IsFullRange(from), IsFullRange(to), bt709});
    Check(sws_scale(context.get(), from.data, from.linesize, 0, from.height, to.data, to.linesize), kWhat);
}

void Scaler::SetUp(const Setup& wanted) {
    if (context && wanted == setup) return;
    constexpr int kExact = SWS_BICUBIC | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT | SWS_FULL_CHR_H_INP;
    setup = wanted;
    // If this fails the context is null, so the same setup is tried again next time and not taken
    // as ready.
    context.reset(sws_getContext(
        setup.fromSize.x, setup.fromSize.y, setup.fromFormat, setup.toSize.x, setup.toSize.y, setup.toFormat,
        quality == Quality::Exact ? kExact : SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!context) throw Error("{}: its size or pixel format is not supported", kWhat);
    // Contrast and saturation are 16.16 fixed-point numbers, in which this is 1.0.
    constexpr int kUnchanged = 1 << 16;
    sws_setColorspaceDetails(context.get(), Coefficients(setup.bt709), setup.fromFullRange,
                             Coefficients(setup.bt709), setup.toFullRange, 0, kUnchanged, kUnchanged);
}

}  // namespace arshow::codec
