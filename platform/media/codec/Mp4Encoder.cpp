/*
 * Scales each picture to the video's size, encodes it and writes the resulting packets to the
 * file. The encoder is opened before the file, because the stream copies its parameters. After the
 * constructor has written the header come the Add calls, and then one Finish, which drains the
 * encoder, writes the trailer and closes the output.
 */
#include "media/codec/Mp4Encoder.h"

extern "C" {
#include <libavutil/opt.h>
}

#include <algorithm>
#include <cmath>

namespace arshow::codec {
namespace {

// Gives the usual frame rates whole numbers of ticks: 250 at 24 frames a second, 240 at 25, 200 at
// 30 and 100 at 60.
constexpr int kTicksPerSecond = 6000;
constexpr int kUsualFramesPerSecond = 30;

}  // namespace

void Mp4Encoder::CloseFile::operator()(AVFormatContext* file) const {
    // After Finish the output is already null, which this call accepts. It matters when the work
    // broke off earlier.
    avio_closep(&file->pb);
    avformat_free_context(file);
}

Mp4Encoder::Mp4Encoder(const std::string& path, Size size, std::string name)
    : name(std::move(name)), size(size), lastGap(kTicksPerSecond / kUsualFramesPerSecond) {
    OpenEncoder();
    OpenFile(path);
}

void Mp4Encoder::OpenEncoder() {
    // The scaler chooses the colour coding, and the file has to say the same.
    const auto sample = scaler.Convert(*ToFrame(Picture(size, PixelFormat::Rgb)), size, AV_PIX_FMT_YUV420P);
    encoder = NewCodec(avcodec_find_encoder_by_name("libx264"), name);
    encoder->width = size.x;
    encoder->height = size.y;
    encoder->pix_fmt = AV_PIX_FMT_YUV420P;
    encoder->colorspace = sample->colorspace;
    encoder->color_range = sample->color_range;
    encoder->time_base = {1, kTicksPerSecond};
    encoder->framerate = {kUsualFramesPerSecond, 1};
    // MP4 keeps the encoder's parameter sets once in the file's header, so they have to be ready
    // before it is written.
    encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    encoder->thread_count = 2;
    av_opt_set(encoder->priv_data, "preset", "veryfast", 0);
    av_opt_set(encoder->priv_data, "crf", "20", 0);
    // Holds no pictures back, so that closing the file costs the caller next to nothing.
    av_opt_set(encoder->priv_data, "tune", "zerolatency", 0);
    Check(avcodec_open2(encoder.get(), nullptr, nullptr), name);
}

void Mp4Encoder::OpenFile(const std::string& path) {
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, "mp4", nullptr), name);
    file.reset(made);
    AVStream* stream = avformat_new_stream(made, nullptr);
    if (!stream) throw std::bad_alloc();
    stream->time_base = encoder->time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()), name);
    // With the prefix, no path can name another protocol.
    Check(avio_open(&made->pb, ("file:" + path).c_str(), AVIO_FLAG_WRITE), name);
    Check(avformat_write_header(made, nullptr), name);
}

void Mp4Encoder::Add(const Picture& picture, double seconds) {
    const auto frame = scaler.Convert(*ToFrame(picture), size, AV_PIX_FMT_YUV420P);
    // Ticks have to rise with every picture. Two pictures at 0.5 seconds get 3000 and 3001, and a
    // first picture with a negative time gets 0.
    frame->pts = std::max<std::int64_t>(std::llround(seconds * kTicksPerSecond), lastTick.value_or(-1) + 1);
    if (lastTick) lastGap = frame->pts - *lastTick;
    lastTick = frame->pts;
    Encode(frame.get());
}

void Mp4Encoder::Finish() {
    // Players refuse a video without a picture.
    if (!lastTick) Add(Picture(size, PixelFormat::Rgb), 0);
    Encode(nullptr);
    Check(av_write_trailer(file.get()), name);
    // Closed here and not left to CloseFile, which would drop the error of a last write that
    // fails.
    Check(avio_closep(&file->pb), name);
}

void Mp4Encoder::Encode(const AVFrame* frame) {
    Check(avcodec_send_frame(encoder.get(), frame), name);
    const auto packet = Own(av_packet_alloc());
    // Ends when the encoder wants another picture or, once drained, has no more packets.
    while (avcodec_receive_packet(encoder.get(), packet.get()) >= 0) {
        packet->duration = lastGap;
        // The muxer may have picked another time base for the stream when it wrote the header.
        av_packet_rescale_ts(packet.get(), encoder->time_base, file->streams[0]->time_base);
        Check(av_write_frame(file.get(), packet.get()), name);
    }
}

}  // namespace arshow::codec
