/*
 * Charges each declared amount against one falling allowance before anything is allocated.
 */
#include "core/MemoryBudget.h"

#include "core/Error.h"

namespace arshow {

void MemoryBudget::Spend(std::size_t count, std::size_t bytesEach) {
    // Dividing `left` rather than multiplying keeps a huge count from overflowing past the test.
    if (bytesEach > 0 && count > left / bytesEach) {
        throw Error("it is too large: it would take more than {} MB of memory in all", total >> 20);
    }
    left -= count * bytesEach;
}

}  // namespace arshow
