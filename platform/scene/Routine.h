#pragma once

#include <coroutine>
#include <functional>

namespace arshow {

/// Work that waits across frames: a coroutine that a component starts with Run(). It runs at once up to its
/// first wait, resumes after the frame's Update calls, and ends when its object is hidden or its component
/// destroyed. An exception ends it and is logged. Take parameters by value, and never make a lambda with
/// captures a routine: neither outlives the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine(Routine&& other) noexcept;
    ~Routine();
};

/// What a routine awaits: it sleeps until a later frame in which the condition holds.
class Wait {
public:
    explicit Wait(std::function<bool()> condition);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine);
    void await_resume() const noexcept {}
};

Wait NextFrame();
/// Of game time.
Wait Seconds(float seconds);
Wait Until(std::function<bool()> condition);

}  // namespace arshow
