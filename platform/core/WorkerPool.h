#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <memory>

#include "core/Service.h"

namespace arshow {

/// The threads that read, decode, encode and search, so that a frame never has to.
class WorkerPool : public Service<WorkerPool> {
public:
    /// What a job leaves for the frame's thread to do; may be empty.
    using Answer = std::function<void()>;

    WorkerPool();
    /// Finishes the jobs that were posted, and drops their answers.
    ~WorkerPool();

    /// Runs a job on some worker. What it throws is logged when its answer would have been delivered. May be
    /// called from any thread.
    void Post(std::function<Answer()> job);

    /// Runs a job whose result the caller collects itself.
    template <class Job>
    auto Submit(Job job) {
        auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
        auto result = task->get_future();
        Post([task] {
            (*task)();
            return Answer();
        });
        return result;
    }

    std::uint64_t JobsPosted() const;
    /// Runs the answers of the finished jobs among the first so many, in the order in which they were posted.
    void DeliverAnswers(std::uint64_t amongFirst = UINT64_MAX);

    /// Blocks until no job is left. A repeatable run does this at the start of every frame, so that work
    /// posted in one frame has always ended in the next.
    void WaitUntilIdle();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace arshow
