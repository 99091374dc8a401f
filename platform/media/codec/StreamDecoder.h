#pragma once

#include "media/codec/Container.h"

namespace arshow::codec {

/// More than any layout of speakers; the mixer makes two of them in any case.
inline constexpr int kMaxChannels = 32;

/// Refuses a sound of no channels or of more than kMaxChannels, naming the file.
void CheckChannels(int channels, const std::string& name);

/// Decodes one stream of a container from its start to its end, passing over damaged packets.
class StreamDecoder {
public:
    /// Throws when the container has no stream of the kind that can be decoded.
    StreamDecoder(std::unique_ptr<Container> opened, AVMediaType kind);

    const std::string& Name() const { return container->name; }
    const AVStream& Stream() const { return *stream; }

    /// Starts over with the same file opened afresh, which unlike seeking gives exactly the same frames again
    /// in every format. The decoder keeps its memory.
    void Restart(std::unique_ptr<Container> reopened);

    /// Null at the end.
    Owned<AVFrame> Next();
    /// Where a frame lies in the file's own time, if it says.
    std::optional<double> SecondsOf(const AVFrame& frame) const;

private:
    void Use(std::unique_ptr<Container> opened, AVMediaType kind);

    std::unique_ptr<Container> container;
    const AVStream* stream = nullptr;
    Owned<AVCodecContext> decoder;
    Owned<AVPacket> packet = Own(av_packet_alloc());
    bool allRead = false;
};

}  // namespace arshow::codec
