/*
 * Words the errors for a service that is absent or constructed twice, outside the header's
 * template.
 */
#include "core/Service.h"

#include "core/Error.h"

namespace arshow {

void ThrowServiceMissing(const std::type_info& service) {
    throw Error("No {} is running", TypeName(service));
}

void ThrowServiceTaken(const std::type_info& service) {
    throw Error("A process can run only one {} at a time", TypeName(service));
}

}  // namespace arshow
