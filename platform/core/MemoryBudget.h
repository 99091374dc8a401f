#pragma once

#include <cstddef>

namespace arshow {

/// How much memory the reading of one file from outside may still take, with all the files that it names. A
/// few bytes can declare gigabytes, or name the same large picture a thousand times.
class MemoryBudget {
public:
    static constexpr std::size_t kUsualBytes = 1 << 30;

    explicit MemoryBudget(std::size_t bytes = kUsualBytes) : total(bytes), left(bytes) {}

    /// Throws when less is left.
    void Spend(std::size_t count, std::size_t bytesEach = 1);

private:
    std::size_t total;
    std::size_t left;
};

}  // namespace arshow
