#pragma once

#include <string>

#include "media/codec/Ffmpeg.h"
#include "media/codec/MediaFile.h"

namespace arshow::codec {

/// An opened sound or video file, or a webcam: its streams and their packets. FFmpeg is given this one file's
/// bytes and can open nothing else, whatever the file refers to.
class Container {
public:
    /// MP4, QuickTime, Matroska, WebM or AVI.
    static std::unique_ptr<Container> OfVideo(SharedFile file);
    /// WAV, Ogg, MP3, or AAC by itself or in MP4.
    static std::unique_ptr<Container> OfSound(SharedFile file);
    static std::unique_ptr<Container> OfWebcam(const std::string& device);

    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;
    ~Container();

    /// Picks the first stream of a kind, cover pictures aside, as the one to read. Null when there is none.
    const AVStream* Choose(AVMediaType kind);
    /// The chosen stream's next packet; false at the end, or where the file breaks off.
    bool Read(AVPacket& packet);

    const std::string name;

private:
    explicit Container(std::string name);

    static std::unique_ptr<Container> OfFile(SharedFile file, const char* formats, std::string_view what);
    static int ReadBytes(void* container, std::uint8_t* into, int count);
    static std::int64_t SeekBytes(void* container, std::int64_t offset, int origin);

    SharedFile file;
    std::int64_t position = 0;
    AVIOContext* input = nullptr;
    AVFormatContext* context = nullptr;
    int chosen = -1;
};

}  // namespace arshow::codec
