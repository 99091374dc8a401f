#include "device/CameraFeed.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "core/Error.h"
#include "core/Log.h"
#include "media/VideoReader.h"

namespace arshow {
namespace {

constexpr std::size_t kPicturesAhead = 3;

/// The next picture, from the beginning again after the last.
Picture NextLooping(VideoReader& reader, const std::string& source) {
    std::optional<Picture> picture = reader.Next();
    if (!picture) {
        reader.Rewind();
        picture = reader.Next();
    }
    if (!picture) throw Error("{} gives no pictures", source);
    return std::move(*picture);
}

}  // namespace

/// Keeps a few pictures ready, on a thread of its own: a webcam blocks for too long to borrow a worker.
class CameraFeed::Decoder {
public:
    explicit Decoder(const std::string& source)
        : reader(source),
          live(source.starts_with("/dev/video")),
          framesPerSecond(reader.FramesPerSecond()),
          thread([this, source](const std::stop_token& stop) { Run(stop, source); }) {}

    /// A webcam sets its own pace: whatever it has delivered is due.
    float PicturesIn(float seconds) const { return live ? kPicturesAhead : seconds * framesPerSecond; }

    void WaitForPicture() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return !ready.empty() || ended; });
    }

    /// Throws what ended the source, once, after its last picture.
    std::optional<CameraPicture> Take() {
        const std::lock_guard lock(mutex);
        if (ready.empty()) {
            if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
            return {};
        }
        CameraPicture next = std::move(ready.front());
        ready.pop_front();
        changed.notify_all();
        return next;
    }

private:
    void Run(const std::stop_token& stop, const std::string& source) {
        try {
            for (int index = 0; !stop.stop_requested(); ++index) {
                auto picture = std::make_shared<const Picture>(NextLooping(reader, source));
                std::unique_lock lock(mutex);
                if (live) ready.clear();
                ready.push_back({.picture = std::move(picture), .index = index});
                changed.notify_all();
                changed.wait(lock, stop, [this] { return ready.size() < kPicturesAhead; });
            }
        } catch (...) {
            const std::lock_guard lock(mutex);
            failure = std::current_exception();
            ended = true;
            changed.notify_all();
        }
    }

    VideoReader reader;
    const bool live;
    const float framesPerSecond;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<CameraPicture> ready;
    std::exception_ptr failure;
    bool ended = false;
    std::jthread thread;
};

CameraFeed::CameraFeed(const std::string& source, float horizontalFieldOfView, Pace pace)
    : source(source), fieldOfView(horizontalFieldOfView), pace(pace) {
    VideoReader trial(source);
    NextLooping(trial, source);
}

CameraFeed::~CameraFeed() = default;

void CameraFeed::StartCamera() {
    StopCamera();
    decoder = std::make_unique<Decoder>(source);
    due = 1;
}

void CameraFeed::StopCamera() {
    decoder.reset();
    frame = {};
}

void CameraFeed::Step(float seconds) {
    if (!decoder) return;
    if (pace == Pace::EveryFrame) {
        decoder->WaitForPicture();
        due = 1;
    } else {
        // Time lost to a stall is let go, rather than made up for in a rush.
        due = std::min<float>(due + decoder->PicturesIn(seconds), kPicturesAhead);
    }
    Guarded([this] {
        for (; due >= 1; due -= 1) {
            std::optional<CameraPicture> next = decoder->Take();
            if (!next) break;
            next->intrinsics = Intrinsics::FromFieldOfView(next->picture->size, fieldOfView);
            frame.camera = std::move(*next);
        }
    });
}

}  // namespace arshow
