#include "bridge/JsonFormate.h"

#include "core/Error.h"

namespace arshow {

void RequireShortId(std::string_view id, std::string_view field) {
    if (id.size() > kMaxIdBytes) throw Error("{} is longer than {} bytes", field, kMaxIdBytes);
}

}  // namespace arshow
