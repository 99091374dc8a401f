/*
 * Hands out the pictures of a file or webcam one at a time. The decoder yields a frame, the scaler
 * makes it RGB at its stored size, and only then is it turned upright. Rewinding opens a new
 * container over the same shared file and gives it to the decoder.
 */
#include "media/VideoReader.h"

#include "media/codec/Frames.h"
#include "media/codec/VideoDecoder.h"

namespace arshow {

using namespace codec;

struct VideoReader::State {
    explicit State(const std::string& source)
        : file(source.starts_with("/dev/video") ? nullptr : FileOnDisk(source)),
          decoder(file ? Container::OfVideo(file) : Container::OfWebcam(source)) {}

    // Has to stay above the decoder, whose initialiser reads it.
    SharedFile file;  ///< Null for a webcam.
    VideoDecoder decoder;
    Scaler scaler{Scaler::Quality::Fast};
};

VideoReader::VideoReader(const std::string& source) : state(std::make_unique<State>(source)) {}

VideoReader::~VideoReader() = default;

float VideoReader::FramesPerSecond() const { return static_cast<float>(state->decoder.FramesPerSecond()); }

std::optional<Picture> VideoReader::Next() {
    VideoDecoder& decoder = state->decoder;
    if (decoder.AtEnd()) return {};
    return Turned(state->scaler.ToPicture(*decoder.Take().picture, decoder.StoredSize(), PixelFormat::Rgb),
                  decoder.QuarterTurns());
}

void VideoReader::Rewind() {
    if (state->file) state->decoder.Restart(Container::OfVideo(state->file));
}

}  // namespace arshow
