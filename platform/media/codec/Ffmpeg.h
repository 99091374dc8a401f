#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <string_view>

// FFmpeg's objects as owned values, and its error codes as exceptions.
namespace arshow::codec {

struct Free {
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
};

template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Takes what an allocating call returned.
template <class T>
Owned<T> Own(T* made) {
    if (!made) throw std::bad_alloc();
    return Owned<T>(made);
}

/// Passes a result on, or for an error code throws "<name>: <reason>".
int Check(int result, std::string_view name);

/// Keeps FFmpeg from writing to standard error: its failures reach the log as our own errors.
void KeepQuiet();

/// A decoder or encoder that is yet to be set up and opened. Throws when this FFmpeg has none of the kind.
Owned<AVCodecContext> NewCodec(const AVCodec* kind, std::string_view name);

}  // namespace arshow::codec
