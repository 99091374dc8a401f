#pragma once

#include <optional>
#include <string>
#include <variant>

#include "core/WorkerPool.h"
#include "scene/Ref.h"

namespace arshow {

/// How background work ended: with a value, or with the message of what it threw.
template <class T>
struct Outcome {
    std::optional<T> value;
    std::string failure;
};

/// Runs `work` on a worker and hands its Outcome to `done` on a later frame, unless the owner has ended by
/// then. The work must not touch the world; `done` is called, and destroyed, on the frame's thread.
template <class Work, class Done>
void InBackground(Owner owner, Work work, Done done) {
    using Result = std::invoke_result_t<Work&>;
    using Ending = Outcome<std::conditional_t<std::is_void_v<Result>, std::monostate, Result>>;
    WorkerPool::Get().Post([owner = std::move(owner), work = std::make_shared<Work>(std::move(work)),
                            done = std::make_shared<Done>(std::move(done))]() mutable -> WorkerPool::Answer {
        auto outcome = std::make_shared<Ending>();
        try {
            if constexpr (std::is_void_v<Result>) {
                (*work)();
                outcome->value.emplace();
            } else {
                outcome->value.emplace((*work)());
            }
        } catch (const std::exception& error) {
            outcome->failure = error.what();
        }
        // The answer takes everything along, so that nothing is released on the worker.
        return [owner = std::move(owner), work = std::move(work), done = std::move(done),
                outcome = std::move(outcome)] {
            if (owner.Lives()) (*done)(std::move(*outcome));
        };
    });
}

}  // namespace arshow
