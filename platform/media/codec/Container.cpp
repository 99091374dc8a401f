/*
 * Opens media through FFmpeg and hands out the packets of one chosen stream. Files are read
 * through callbacks on a shared file, with the position kept here, while webcams are opened by
 * device name. Choose has to come before Read: until then no stream index matches, and Read would
 * skip every packet up to the end.
 */
#include "media/codec/Container.h"

extern "C" {
#include <libavdevice/version.h>
#include <libavutil/opt.h>
}

#include <dlfcn.h>

#include <mutex>

#include "core/Error.h"

namespace arshow::codec {
namespace {

/// FFmpeg's devices bring dozens of libraries with them, which every process would have to load at its
/// start. Where they are missing, no webcam is known.
void RegisterDevices() {
    // The handle is not closed, because the registered devices run code that lives in the library.
    void* library = dlopen(fmt::format("libavdevice.so.{}", LIBAVDEVICE_VERSION_MAJOR).c_str(), RTLD_LAZY);
    void* registerAll = library ? dlsym(library, "avdevice_register_all") : nullptr;
    if (registerAll) reinterpret_cast<void (*)()>(registerAll)();
}

}  // namespace

Container::Container(std::string name) : name(std::move(name)) { KeepQuiet(); }

Container::~Container() {
    // The context goes first, since its demuxer may still use the input. FFmpeg leaves an input it
    // was handed to its owner, so the buffer and then the input are freed here. The buffer is
    // looked up in the input because FFmpeg may have replaced the one allocated at first.
    avformat_close_input(&context);
    if (input) av_freep(static_cast<void*>(&input->buffer));
    avio_context_free(&input);
}

std::unique_ptr<Container> Container::OfVideo(SharedFile file) {
    return OfFile(std::move(file), "mov,matroska,avi", "an MP4, WebM or AVI video");
}

std::unique_ptr<Container> Container::OfSound(SharedFile file) {
    return OfFile(std::move(file), "wav,ogg,mp3,aac,mov", "a WAV, Ogg, MP3 or AAC sound");
}

std::unique_ptr<Container> Container::OfWebcam(const std::string& device) {
    static std::once_flag once;
    std::call_once(once, RegisterDevices);
    std::unique_ptr<Container> opened(new Container(device));
    const AVInputFormat* webcam = av_find_input_format("v4l2");
    if (!webcam) throw Error("{}: webcams are not supported here", device);

    // A wish: the driver answers with the nearest size it has.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "video_size", "1280x720", 0);
    const int result = avformat_open_input(&opened->context, device.c_str(), webcam, &options);
    // Freed before the check, which may throw.
    av_dict_free(&options);
    Check(result, device);
    return opened;
}

std::unique_ptr<Container> Container::OfFile(SharedFile file, const char* formats, std::string_view what) {
    constexpr int kBufferBytes = 16 << 10;
    std::unique_ptr<Container> opened(new Container(file->name));
    opened->file = std::move(file);
    opened->input = avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(kBufferBytes)), kBufferBytes, 0,
                                       opened.get(), ReadBytes, nullptr, SeekBytes);
    opened->context = avformat_alloc_context();
    if (!opened->input || !opened->input->buffer || !opened->context) throw std::bad_alloc();

    // A demuxer that may seek looks at the file's end first, and would wait for the whole of a download.
    if (!opened->file->Length()) opened->input->seekable = 0;
    opened->context->pb = opened->input;
    Check(av_opt_set(opened->context, "format_whitelist", formats, 0), opened->name);
    Check(av_opt_set(opened->context, "protocol_whitelist", "none", 0), opened->name);
    // On failure FFmpeg frees the context and sets the pointer to null, so the destructor does not
    // close it again.
    if (avformat_open_input(&opened->context, "", nullptr, nullptr) < 0) {
        throw Error("{}: not {}, or broken", opened->name, what);
    }
    return opened;
}

const AVStream* Container::Choose(AVMediaType kind) {
    const AVStream* found = nullptr;
    for (AVStream* stream : std::span(context->streams, context->nb_streams)) {
        if (!found && stream->codecpar->codec_type == kind &&
            !(stream->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
            found = stream;
            chosen = stream->index;
        } else {
            // Lets the demuxer drop the stream's packets early. This also covers later streams of
            // the same kind and cover pictures.
            stream->discard = AVDISCARD_ALL;
        }
    }
    return found;
}

bool Container::Read(AVPacket& packet) {
    do {
        // Each turn reuses the packet, so what it held is released first. Empty packets are passed
        // over because a decoder takes one as the signal to drain.
        av_packet_unref(&packet);
        if (av_read_frame(context, &packet) < 0) return false;
    } while (packet.stream_index != chosen || packet.size == 0);
    return true;
}

int Container::ReadBytes(void* container, std::uint8_t* into, int count) {
    auto& self = *static_cast<Container*>(container);
    const int read = static_cast<int>(self.file->Read(self.position, {into, std::size_t(count)}));
    self.position += read;
    // FFmpeg expects this code at the end, not 0. A failed disk read also arrives here as 0 and so
    // ends the file.
    return read > 0 ? read : AVERROR_EOF;
}

// Handles only absolute positions and the question for the size, since FFmpeg works out relative
// seeks itself. A position past the end is accepted, and the next read then finds nothing.
std::int64_t Container::SeekBytes(void* container, std::int64_t offset, int origin) {
    auto& self = *static_cast<Container*>(container);
    if (origin == SEEK_SET && offset >= 0) return self.position = offset;
    if (const auto length = self.file->Length(); length && origin == AVSEEK_SIZE) return *length;
    return AVERROR(EINVAL);
}

}  // namespace arshow::codec
