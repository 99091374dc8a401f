#pragma once

#include <optional>
#include <string>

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
void InBackground(Owner owner, Work work, Done done);

}  // namespace arshow
