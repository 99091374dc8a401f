#pragma once

#include <string>

#include "media/codec/Frames.h"

namespace arshow::codec {

/// Writes pictures as H.264 into an MP4 file. Every call blocks, and throws an error that names the file by
/// `name`.
class Mp4Encoder {
public:
    /// Both sides of the size have to be even.
    Mp4Encoder(const std::string& path, Size size, std::string name);

    void Add(const Picture& picture, double seconds);
    /// Writes the index, without which the file does not play.
    void Finish();

private:
    struct CloseFile {
        void operator()(AVFormatContext* file) const;
    };

    void OpenEncoder();
    void OpenFile(const std::string& path);
    /// Null drains the encoder.
    void Encode(const AVFrame* frame);

    std::string name;
    Size size;
    Owned<AVCodecContext> encoder;
    std::unique_ptr<AVFormatContext, CloseFile> file;
    Scaler scaler{Scaler::Quality::Exact};
    std::optional<std::int64_t> lastTick;
    /// The last picture is shown for as long as the one before it.
    std::int64_t lastGap;
};

}  // namespace arshow::codec
