/*
 * Fills a clip's sample store in one of two ways. Decode does it on the calling thread and throws
 * on failure, while Stream returns at once and leaves the work to a thread that reads the download
 * through ArrivingFile. Samples() and Length() can be asked while that thread is still decoding.
 */
#include "media/AudioClip.h"

#include <thread>

#include "core/Error.h"
#include "media/sound/SampleStore.h"

namespace arshow {
namespace {

/// A download as a file whose reader waits for what has not arrived yet.
class ArrivingFile final : public codec::MediaFile {
public:
    ArrivingFile(std::shared_ptr<Request> download, std::string name, std::stop_token stop)
        : MediaFile(std::move(name)), download(std::move(download)), stop(std::move(stop)) {}

    std::size_t Read(std::size_t offset, std::span<std::uint8_t> into) const override {
        // One byte past the offset is enough to end the wait, even if the span asks for more. A
        // stop request ends it too; without that, destroying the clip would hang on a stalled
        // download.
        while (!download->Done() && download->ReceivedBytes() <= offset && !stop.stop_requested()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return download->Read(offset, into);
    }

    std::optional<std::size_t> Length() const override {
        if (!download->Done()) return {};
        return download->ReceivedBytes();
    }

private:
    std::shared_ptr<Request> download;
    std::stop_token stop;
};

}  // namespace

struct AudioClip::State {
    sound::SampleStore samples;
    // Declared after the store, so it is destroyed first: the thread is stopped and joined while
    // the samples it fills still exist.
    std::jthread streaming;
};

AudioClip::AudioClip() : state(std::make_unique<State>()) {}

AudioClip::~AudioClip() = default;

Shared<AudioClip> AudioClip::Decode(ByteView bytes, const std::string& name, AudioType) {
    const auto clip = Make<AudioClip>();
    clip->name = name;
    clip->state->samples.Fill(codec::FileInMemory({bytes.begin(), bytes.end()}, name));
    if (const std::string failure = clip->Samples().Decoded().failure; !failure.empty())
        throw Error("{}", failure);
    return clip;
}

Shared<AudioClip> AudioClip::Stream(std::shared_ptr<Request> download, const std::string& name) {
    const auto clip = Make<AudioClip>();
    clip->name = name;
    // Waiting for a slow peer must not hold up a worker, so the clip decodes on a thread of its own.
    clip->state->streaming = std::jthread(
        [&samples = clip->state->samples, download = std::move(download), name](const std::stop_token& stop) {
            samples.Fill(std::make_shared<ArrivingFile>(download, name, stop), stop);
        });
    return clip;
}

float AudioClip::Length() const { return static_cast<float>(sound::ToSeconds(Samples().Decoded().samples)); }

const sound::SampleStore& AudioClip::Samples() const { return state->samples; }

}  // namespace arshow
