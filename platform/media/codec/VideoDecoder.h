#pragma once

#include "core/Math.h"
#include "media/codec/StreamDecoder.h"

namespace arshow::codec {

/// The pictures of a video, with times that always rise, however wrong those in the file are.
class VideoDecoder {
public:
    struct Frame {
        Owned<AVFrame> picture;
        int index = 0;
        double seconds = 0;  ///< From the first picture.
    };

    /// Decodes the first picture, and throws when there is none.
    explicit VideoDecoder(std::unique_ptr<Container> container);

    /// Starts over with the same file opened afresh.
    void Restart(std::unique_ptr<Container> reopened);

    /// Of the first picture, as it is stored.
    Size StoredSize() const { return size; }
    /// Clockwise, to make the pictures upright.
    int QuarterTurns() const;
    double FramesPerSecond() const;
    /// Where the first picture lies in the file's own time.
    double Origin() const { return origin; }

    bool AtEnd() const { return !upcoming.picture; }
    /// When the picture that was taken last gives way: at the end, the video's length.
    double NextSeconds() const { return upcoming.seconds; }
    /// Not to be called at the end.
    Frame Take();

private:
    void DecodeFirst();

    StreamDecoder decoder;
    Frame upcoming;
    Size size;
    double origin = 0;
};

}  // namespace arshow::codec
