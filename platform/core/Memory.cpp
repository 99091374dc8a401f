#include "core/Memory.h"

#include <malloc.h>

namespace arshow {
namespace {

/// Blocks from this size up are mapped for themselves and given back when freed. A camera picture stays
/// below.
constexpr int kLargeBlockBytes = 4 << 20;
/// What an arena may keep at its end.
constexpr int kKeptBytes = 128 << 10;

}  // namespace

void KeepLittleFreeMemory() {
    // glibc's mallopt takes the allocator's own lock.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);  // NOLINT(concurrency-mt-unsafe)
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);        // NOLINT(concurrency-mt-unsafe)
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace arshow
