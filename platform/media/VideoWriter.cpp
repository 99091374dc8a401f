#include "media/VideoWriter.h"

#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <future>
#include <mutex>

#include "core/Error.h"
#include "core/Log.h"
#include "media/codec/Mp4Encoder.h"

namespace arshow {
namespace {

constexpr std::size_t kMaxPending = 30;

}  // namespace

struct VideoWriter::State {
    struct Pending {
        Picture picture;
        double seconds;
    };

    State(std::string path, std::string draft, Size size)
        : path(std::move(path)), draft(std::move(draft)), encoder(this->draft, size, this->path) {}

    /// Nothing once the writer closes and all is written.
    std::optional<Pending> Take() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return closing || !pending.empty(); });
        if (pending.empty()) return {};
        Pending next = std::move(pending.front());
        pending.pop_front();
        changed.notify_all();
        return next;
    }

    void Work() {
        try {
            while (const auto next = Take()) encoder.Add(next->picture, next->seconds);
        } catch (const std::exception& error) {
            const std::lock_guard lock(mutex);
            failure = error.what();
            changed.notify_all();
        }
        // What was written before a failure still plays.
        try {
            encoder.Finish();
            CommitDraft(draft, path);
        } catch (...) {
            unlink(draft.c_str());
            throw;
        }
    }

    /// The file is written under the draft's name, and takes its own once it plays.
    std::string path;
    std::string draft;
    codec::Mp4Encoder encoder;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Pending> pending;
    std::string failure;
    bool closing = false;
    /// A thread of its own, because the pictures have to stay in order and a repeatable frame would wait for
    /// a worker of the pool.
    std::future<void> work = std::async(std::launch::async, &State::Work, this);
};

VideoWriter::VideoWriter(const std::string& path, Size size) {
    if (size.x < 2 || size.y < 2) throw Error("{}: a video cannot be {}x{} pixels", path, size.x, size.y);
    // The name is only taken at the end, but what would keep it from being taken should fail at once.
    std::error_code ignored;
    if (std::filesystem::exists(path, ignored) && !FileExists(path))
        throw Error("Cannot write {}: something other than a file is there", path);
    const std::string draft = DraftPathFor(path);
    RemoveDeadDrafts(FolderOf(draft));
    try {
        state = std::make_unique<State>(path, draft, size / 2 * 2);
    } catch (...) {
        unlink(draft.c_str());
        throw;
    }
}

VideoWriter::~VideoWriter() {
    {
        const std::lock_guard lock(state->mutex);
        state->closing = true;
    }
    state->changed.notify_all();
    Guarded([this] { state->work.get(); });
}

void VideoWriter::Add(Picture picture, double seconds) {
    std::unique_lock lock(state->mutex);
    state->changed.wait(lock,
                        [this] { return state->pending.size() < kMaxPending || !state->failure.empty(); });
    if (!state->failure.empty()) throw Error("{}", state->failure);
    state->pending.push_back({std::move(picture), seconds});
    state->changed.notify_all();
}

}  // namespace arshow
