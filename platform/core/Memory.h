#pragma once

namespace arshow {

/// Keeps the allocator from holding on to much of what is freed. Left to itself, it raises its thresholds to
/// the largest block freed so far, after which each thread that has decoded a picture keeps tens of megabytes
/// at the end of its own arena, where ReturnFreeMemory() does not reach. For the whole process.
void KeepLittleFreeMemory();

/// Gives the system the memory that has been freed, which the allocator would keep for the next use. Takes
/// some milliseconds.
void ReturnFreeMemory();

}  // namespace arshow
