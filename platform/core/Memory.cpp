#include "core/Memory.h"

#include <malloc.h>

namespace arshow {

void ReturnFreeMemory() { malloc_trim(0); }

}  // namespace arshow
