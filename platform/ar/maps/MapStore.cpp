/*
 * Builds a map's address from the store's address, the app id and the map id, and starts requests
 * on it. Get() and Put() both go through AddressOf(), so a refused name throws before a request is
 * made.
 */
#include "ar/maps/MapStore.h"

#include <algorithm>

#include "core/Error.h"

namespace arshow {
namespace {

/// Separators are refused rather than escaped, because servers unescape them before they look for the file.
void RequirePlainName(std::string_view name, std::string_view what) {
    // Letters are unsigned here, so that the bytes of UTF-8 text, 128 and above, do not pass for
    // control characters.
    const auto forbidden = [](unsigned char letter) {
        return letter < ' ' || letter == '/' || letter == '\\';
    };
    // Refusing a leading dot rules out "." and ".." too.
    if (name.empty() || name.starts_with('.') || std::ranges::any_of(name, forbidden)) {
        throw Error("The {} is missing or is not a plain name", what);
    }
}

// Works byte by byte: "a b" becomes "a%20b".
std::string PercentEncoded(std::string_view name) {
    std::string encoded;
    for (const unsigned char letter : name) {
        const bool plain =
            letter < 128 && (std::isalnum(letter) || letter == '-' || letter == '_' || letter == '.');
        encoded += plain ? std::string(1, letter) : fmt::format("%{:02X}", letter);
    }
    return encoded;
}

}  // namespace

void MapStore::Check() const { RequirePlainName(appid, "app id"); }

std::shared_ptr<Request> MapStore::Get(std::string_view id) const {
    return Request::Get(AddressOf(id), credentials);
}

std::shared_ptr<Request> MapStore::Put(std::string_view id, Bytes file) const {
    return Request::Put(AddressOf(id), std::move(file), credentials);
}

std::string MapStore::AddressOf(std::string_view id) const {
    Check();
    RequirePlainName(id, "map id");
    const auto part = [&](std::string_view name) {
        // A folder takes the name as it is, since nothing would decode it there.
        return IsHttpAddress(address) ? PercentEncoded(name) : std::string(name);
    };
    return JoinInside(address, fmt::format("{}/{}.map", part(appid), part(id)));
}

}  // namespace arshow
