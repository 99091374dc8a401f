/*
 * Runs delayed work on behalf of owners. Start runs a routine up to its first wait, and
 * ResumeRoutines continues it in later frames once its wake condition holds. CallAfter files a
 * call under its due time, and MakeDueCalls makes those whose time has come. Work whose owner has
 * gone is skipped when met and freed by the two Drop methods.
 */
#include "scene/Scheduler.h"

#include <algorithm>

#include "scene/World.h"

namespace arshow {
namespace {

/// Thirty frames of 1/30 s make a second, however their sum is rounded.
constexpr double kRoundingSlack = 1e-5;

}  // namespace

// A negative or NaN delay counts as zero.
double Scheduler::DueIn(float seconds) { return Time::Now() + (seconds > 0 ? seconds : 0); }

bool Scheduler::IsDue(double time) { return time <= Time::Now() + kRoundingSlack; }

bool Scheduler::Task::HasEnded() const {
    // Lives must be asked before the owner is used. A count that differs from the one taken in
    // Start ends the routine for good.
    return failed || routine.handle.done() || !owner.Lives() || owner->timesHidden != timesHidden;
}

void Scheduler::Task::Resume() {
    lastFrame = Time::Frame();
    // Cleared first, so that a wait which sets no condition does not inherit the last one.
    routine.handle.promise().wakeCondition = nullptr;
    routine.handle.resume();
}

void Scheduler::Start(Component& owner, Routine routine) {
    if (!owner.object->IsShown() || owner.IsEnding() || !routine.handle) return;
    tasks.push_back({std::move(routine), &owner, owner.timesHidden});
    // A list keeps this task in place even if the routine starts others while it runs.
    tasks.back().Resume();
}

void Scheduler::ResumeRoutines() {
    for (Task& task : tasks) {
        // The frame test keeps a routine started in this frame, even by another one in this loop,
        // from running twice.
        if (task.HasEnded() || task.lastFrame == Time::Frame()) continue;
        try {
            const auto& condition = task.routine.handle.promise().wakeCondition;
            // The condition may itself end the owner, so the task is checked again before it goes
            // on.
            if ((!condition || condition()) && !task.HasEnded()) task.Resume();
        } catch (...) {
            task.failed = true;
            LogCurrentException();
        }
    }
    DropEndedRoutines();
}

void Scheduler::DropEndedRoutines() {
    tasks.remove_if([](const Task& task) { return task.HasEnded(); });
}

void Scheduler::CallAfter(Owner owner, float seconds, Action call, std::optional<float> period) {
    calls.emplace(DueIn(seconds), TimedCall{std::move(owner), std::move(call), period});
}

void Scheduler::MakeDueCalls() {
    // Taken out first, so that a call which is made to wait for no time at all waits for the next frame.
    std::vector<decltype(calls)::node_type> due;
    while (!calls.empty() && IsDue(calls.begin()->first)) due.push_back(calls.extract(calls.begin()));

    for (auto& entry : due) {
        const TimedCall& timed = entry.mapped();
        if (!timed.owner.Lives()) continue;
        Guarded(timed.call);
        if (!timed.period) continue;
        // Counting from the due time avoids drift, and missed periods are not made up. With a
        // period of 0.5, a call due at 1 and made at 1.02 is next due at 1.5, but made at 3 it is
        // due at 3, in the next frame.
        entry.key() = std::max(Time::Now(), entry.key() + *timed.period);
        calls.insert(std::move(entry));
    }
}

void Scheduler::DropEndedCalls() {
    std::erase_if(calls, [](const auto& entry) { return !entry.second.owner.Lives(); });
}

}  // namespace arshow
