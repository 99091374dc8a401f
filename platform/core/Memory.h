#pragma once

namespace arshow {

/// Gives the system the memory that has been freed, which the allocator would keep for the next use. Takes
/// some milliseconds.
void ReturnFreeMemory();

}  // namespace arshow
