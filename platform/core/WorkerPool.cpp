#include "core/WorkerPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "core/Log.h"

namespace arshow {
namespace {

WorkerPool::Answer RunJob(std::function<WorkerPool::Answer()> job) {
    try {
        return job();
    } catch (...) {
        return [fault = std::current_exception()] { std::rethrow_exception(fault); };
    }
}

}  // namespace

struct WorkerPool::State {
    void Work() {
        std::unique_lock lock(mutex);
        while (true) {
            posted.wait(lock, [this] { return closing || !waiting.empty(); });
            if (waiting.empty()) return;
            auto job = std::move(waiting.front());
            waiting.pop_front();
            const std::uint64_t number = started++;

            lock.unlock();
            Answer answer = RunJob(std::move(job));
            lock.lock();

            if (answer) answers.emplace(number, std::move(answer));
            if (--unfinished == 0) idle.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable posted;
    std::condition_variable idle;
    std::deque<std::function<Answer()>> waiting;
    std::map<std::uint64_t, Answer> answers;  ///< By the job's place in the order of posting.
    std::uint64_t started = 0;
    int unfinished = 0;
    bool closing = false;
    std::vector<std::jthread> workers;
};

WorkerPool::WorkerPool() : state(std::make_unique<State>()) {
    // One core is left to the frame.
    const unsigned count = std::clamp(std::thread::hardware_concurrency(), 3u, 9u) - 1;
    for (unsigned i = 0; i < count; ++i) state->workers.emplace_back(&State::Work, state.get());
}

WorkerPool::~WorkerPool() {
    {
        const std::lock_guard lock(state->mutex);
        state->closing = true;
    }
    state->posted.notify_all();
    state->workers.clear();
}

void WorkerPool::Post(std::function<Answer()> job) {
    const std::lock_guard lock(state->mutex);
    state->waiting.push_back(std::move(job));
    ++state->unfinished;
    state->posted.notify_one();
}

std::uint64_t WorkerPool::JobsPosted() const {
    const std::lock_guard lock(state->mutex);
    return state->started + state->waiting.size();
}

void WorkerPool::DeliverAnswers(std::uint64_t amongFirst) {
    std::vector<Answer> due;
    std::unique_lock lock(state->mutex);
    while (!state->answers.empty() && state->answers.begin()->first < amongFirst) {
        due.push_back(std::move(state->answers.extract(state->answers.begin()).mapped()));
    }
    lock.unlock();
    for (const Answer& answer : due) Guarded(answer);
}

void WorkerPool::WaitUntilIdle() {
    std::unique_lock lock(state->mutex);
    state->idle.wait(lock, [this] { return state->unfinished == 0; });
}

}  // namespace arshow
