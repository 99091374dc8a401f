/*
 * Gives a Routine sole ownership of its coroutine and builds the waits that leave a wake condition
 * in its promise.
 */
#include "scene/Routine.h"

#include <utility>

#include "scene/Scheduler.h"

namespace arshow {

void Routine::promise_type::unhandled_exception() { LogCurrentException(); }

// The source is left with a null handle, so only one Routine destroys the coroutine.
Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine::~Routine() {
    if (handle) handle.destroy();
}

Wait::Wait(std::function<bool()> condition) : condition(std::move(condition)) {}

void Wait::await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
    routine.promise().wakeCondition = condition;
}

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Seconds(float seconds) {
    return Wait([due = Scheduler::DueIn(seconds)] { return Scheduler::IsDue(due); });
}

}  // namespace arshow
