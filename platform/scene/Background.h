#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "core/WorkerPool.h"
#include "scene/Ref.h"
#include "scene/Routine.h"

namespace arshow {

/// How background work ended: with a value, or with the message of what it threw.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::string failure;
    /// What was thrown, for a caller that logs it as the frame logs what a callback throws.
    std::exception_ptr fault;
};

template <class Work>
using OutcomeOf = Outcome<std::conditional_t<std::is_void_v<std::invoke_result_t<Work&>>, std::monostate,
                                             std::invoke_result_t<Work&>>>;

/// Runs `work` on a worker and hands its Outcome to `done` on a later frame, unless the owner has ended by
/// then. The work must not touch the world; `done` is called, and destroyed, on the frame's thread. A
/// repeatable run waits for the workers at the start of each frame, so the answer always comes on the next.
template <class Work, class Done>
void InBackground(Owner owner, Work work, Done done) {
    using Ending = OutcomeOf<Work>;
    WorkerPool::Get().Post([owner = std::move(owner), work = std::make_shared<Work>(std::move(work)),
                            done = std::make_shared<Done>(std::move(done))]() mutable -> WorkerPool::Answer {
        auto outcome = std::make_shared<Ending>();
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Work&>>) {
                (*work)();
                outcome->value.emplace();
            } else {
                outcome->value.emplace((*work)());
            }
        } catch (const std::exception& error) {
            outcome->failure = error.what();
            outcome->fault = std::current_exception();
        } catch (...) {
            outcome->failure = "An exception of unknown type";
            outcome->fault = std::current_exception();
        }
        // The answer takes everything along, so that nothing is released on the worker.
        return [owner = std::move(owner), work = std::move(work), done = std::move(done),
                outcome = std::move(outcome)] {
            if (owner.Lives()) (*done)(std::move(*outcome));
        };
    });
}

/// What a routine awaits to have work done in the background; see InBackground(work).
template <class Work>
class [[nodiscard]] BackgroundWait {
public:
    explicit BackgroundWait(const Work& work) : work(work) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Routine::promise_type> routine) {
        InBackground(waiter.get(), std::move(work),
                     [this](OutcomeOf<Work> outcome) { ending = std::move(outcome); });
        routine.promise().wakeCondition = [this] { return ending.has_value(); };
    }
    OutcomeOf<Work> await_resume() { return std::move(*ending); }

private:
    Work work;
    /// The owner of the answer. It lies in the routine's frame, so a routine that ends is never answered.
    std::unique_ptr<Object> waiter = std::make_unique<Object>();
    std::optional<OutcomeOf<Work>> ending;
};

/// Lets a routine wait for work on a worker: `Outcome<T> outcome = co_await InBackground(work);`. It resumes
/// on a later frame, or never if it ends first. Name the work in a statement of its own, as for Until(): it
/// is copied, and within a co_await expression GCC 12 destroys twice what a lambda captures by value.
template <class Work>
BackgroundWait<std::decay_t<Work>> InBackground(Work&& work) {
    static_assert(std::is_lvalue_reference_v<Work>, "Name the work in a statement of its own");
    return BackgroundWait<std::decay_t<Work>>(std::forward<Work>(work));
}

}  // namespace arshow
