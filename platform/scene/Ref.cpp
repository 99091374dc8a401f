/*
 * Throws the error that Ref and Shared raise when used empty.
 */
#include "scene/Ref.h"

#include "core/Error.h"

namespace arshow {

void ThrowEmptyHandle(const std::type_info& handle) {
    throw Error("A {} was used that is empty or whose target has been destroyed", TypeName(handle));
}

}  // namespace arshow
