// What playing a 1080p video costs beyond decoding it, drawing aside.
#include "core/WorkerPool.h"
#include "media/Media.h"
#include "media/VideoPlayer.h"
#include "media/codec/Ffmpeg.h"
#include "scene/World.h"
#include "support/Goals.h"
#include "support/MediaFiles.h"
#include "support/TempFolder.h"

namespace arshow {
namespace {

using namespace codec;

// Two seconds at 30 frames a second, the length that Run gives the clip, so one pass plays it once
// through.
constexpr int kFrames = 60;
constexpr float kFrameSeconds = 1.0f / 30;

/// The plainest FFmpeg loop over the pictures and the sound.
void DecodeAlone(const std::string& path) {
    AVFormatContext* file = nullptr;
    Check(avformat_open_input(&file, path.c_str(), nullptr, nullptr), path);
    std::vector<Owned<AVCodecContext>> decoders;
    for (const AVStream* stream : std::span(file->streams, file->nb_streams)) {
        // One decoder for each stream, in the file's order, so that a packet's stream_index finds
        // its own below.
        decoders.push_back(NewCodec(avcodec_find_decoder(stream->codecpar->codec_id), path));
        Check(avcodec_parameters_to_context(decoders.back().get(), stream->codecpar), path);
        Check(avcodec_open2(decoders.back().get(), nullptr, nullptr), path);
    }

    const auto packet = Own(av_packet_alloc());
    const auto frame = Own(av_frame_alloc());
    const auto decode = [&](AVCodecContext* decoder, const AVPacket* next) {
        avcodec_send_packet(decoder, next);
        // Emptying the decoder after each packet leaves it room for the next. The one frame is
        // reused, since each receive releases what it held.
        while (avcodec_receive_frame(decoder, frame.get()) >= 0) {
        }
    };
    // The packet must be released after each read, or its data would leak when the next read
    // overwrites it.
    for (; av_read_frame(file, packet.get()) >= 0; av_packet_unref(packet.get())) {
        decode(decoders[packet->stream_index].get(), packet.get());
    }
    // A null packet flushes out the frames that a decoder still holds back for reordering.
    for (const auto& decoder : decoders) decode(decoder.get(), nullptr);
    avformat_close_input(&file);
}

void Run() {
    // Declared first, so the folder goes last, after everything that plays the clip in it.
    const TempFolder folder;
    const std::string path = MakeMedia(
        folder.Path("clip.mp4"), fmt::format("-f lavfi -i testsrc2=s=1920x1080:r=30 -f lavfi -i sine -t {} "
                                             "-preset veryfast -b:v 8M",
                                             kFrames / 30));
    WorkerPool workers;
    Media media(SoundOutput::Loopback);
    World world;
    const auto player = SceneObject::Create("Video")->Add<VideoPlayer>();
    player->SetUrl(path);
    // The pass is run repeatedly on this one player, so it has to carry on past the clip's end.
    player->loop = true;
    player->Play();

    const auto playOnePass = [&] {
        for (int frame = 0; frame < kFrames; ++frame) {
            world.BeginFrame(kFrameSeconds);
            // Waiting before the answers are delivered lets this frame receive what the workers
            // have finished, however fast they run, so passes do comparable work.
            workers.WaitUntilIdle();
            workers.DeliverAnswers();
            media.Step(kFrameSeconds);
        }
        // The last step may leave work behind, which belongs to this pass and not to the decoding
        // timed against it.
        workers.WaitUntilIdle();
    };
    bench::ReportRatio("Playing a 1080p video, to decoding it alone (processor time)",
                       bench::Compare(
                           playOnePass, [&] { DecodeAlone(path); }, 9, bench::Clock::Processor),
                       1.3);
}

}  // namespace
}  // namespace arshow

int main() { arshow::Run(); }
