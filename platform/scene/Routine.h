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
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::function<bool()> wakeCondition;
    };

    Routine(Routine&& other) noexcept;
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

/// What a routine awaits: it sleeps until a later frame in which the condition holds.
class Wait {
public:
    explicit Wait(std::function<bool()> condition);

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine);
    void await_resume() const noexcept {}

private:
    std::function<bool()> condition;
};

Wait NextFrame();
/// Of game time.
Wait Seconds(float seconds);

/// Capture by reference: a routine's locals last as long as it waits. Within a co_await expression GCC 12
/// destroys twice what a lambda captures by value, so such a lambda is refused unless it has a name.
template <class Condition>
Wait Until(Condition&& condition) {
    static_assert(std::is_trivially_destructible_v<Condition>, "Let the condition capture by reference: [&]");
    return Wait(std::forward<Condition>(condition));
}

}  // namespace arshow
