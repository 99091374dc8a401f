/*
 * Guards the length of texts that come with a command: a size in bytes exactly at the limit
 * passes, one more throws.
 */
#include "bridge/JsonFormate.h"

#include "core/Error.h"

namespace arshow {

void RequireShortId(std::string_view id, std::string_view field) {
    if (id.size() > kMaxIdBytes) throw Error("{} is longer than {} bytes", field, kMaxIdBytes);
}

void RequireShownText(std::string_view text, std::string_view field) {
    if (text.size() > kMaxShownTextBytes) {
        throw Error("{} is longer than {} bytes, more than a screen can show", field, kMaxShownTextBytes);
    }
}

}  // namespace arshow
