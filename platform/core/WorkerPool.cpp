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

WorkerPool::Answer RunJob(const std::function<WorkerPool::Answer()>& job) {
    try {
        return job();
    } catch (...) {
        return [fault = std::current_exception()] { std::rethrow_exception(fault); };
    }
}

}  // namespace

struct WorkerPool::State {
    void Work() {
        std::condition_variable alarm;
        std::unique_lock lock(mutex);
        while (true) {
            while (!closing && waiting.empty()) {
                asleep.push_back(&alarm);
                alarm.wait(lock);
                std::erase(asleep, &alarm);
            }
            if (waiting.empty()) return;
            auto job = std::move(waiting.front());
            waiting.pop_front();
            const std::uint64_t number = started++;

            lock.unlock();
            Answer answer = RunJob(job);
            job = nullptr;  // What the job holds goes before the lock is taken again.
            lock.lock();

            if (answer) answers.emplace(number, std::move(answer));
            if (--unfinished == 0) idle.notify_all();
        }
    }

    /// The one that has worked last. Each thread keeps the memory that it has once needed, and has it in its
    /// caches, so jobs that come one at a time should all go to the same.
    void WakeOne() {
        if (asleep.empty()) return;
        asleep.back()->notify_one();
        asleep.pop_back();
    }

    std::mutex mutex;
    std::vector<std::condition_variable*> asleep;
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
        while (!state->asleep.empty()) state->WakeOne();
    }
    state->workers.clear();
}

void WorkerPool::Post(std::function<Answer()> job) {
    const std::lock_guard lock(state->mutex);
    state->waiting.push_back(std::move(job));
    ++state->unfinished;
    state->WakeOne();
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
