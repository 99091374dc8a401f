#pragma once

#include "core/Picture.h"
#include "media/codec/Ffmpeg.h"

// Between our pictures and FFmpeg's frames.
namespace arshow::codec {

inline Size SizeOf(const AVFrame& frame) { return {frame.width, frame.height}; }
AVPixelFormat FormatOf(PixelFormat format);

/// Whether a frame of brightness and colour planes uses all 256 levels, not the 16 to 235 of television.
bool IsFullRange(const AVFrame& frame);
/// Whether its colours are coded for high definition. A frame that does not say is judged by its size.
bool IsBt709(const AVFrame& frame);

Owned<AVFrame> ToFrame(const Picture& picture);

/// Turned clockwise.
Picture Turned(Picture picture, int quarterTurns);

/// Changes the size and the pixel format of frames. Cheapest when one frame is like the last.
class Scaler {
public:
    enum class Quality { Fast, Exact };

    explicit Scaler(Quality quality) : quality(quality) {}

    /// The result says how its colours are coded.
    Owned<AVFrame> Convert(const AVFrame& frame, Size size, AVPixelFormat format);
    Picture ToPicture(const AVFrame& frame, Size size, PixelFormat format);

private:
    struct Setup {
        Size fromSize, toSize;
        AVPixelFormat fromFormat = AV_PIX_FMT_NONE, toFormat = AV_PIX_FMT_NONE;
        bool fromFullRange = false, toFullRange = false;
        bool bt709 = false;

        bool operator==(const Setup&) const = default;
    };

    void Scale(const AVFrame& from, AVFrame& to);
    void SetUp(const Setup& wanted);

    Quality quality;
    Setup setup;
    Owned<SwsContext> context;
};

}  // namespace arshow::codec
