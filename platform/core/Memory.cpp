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
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace arshow
