#pragma once

#include "core/Request.h"

namespace arshow {

/// By which a stored map is known.
struct MapInfo {
    std::string id;
    std::string name;
};

/// One application's maps, kept as `<appid>/<id>.map` in a folder or on a web server that takes GET and PUT.
struct MapStore {
    /// Throws when the app id is not a plain name, and so might lead out of the store.
    void Check() const;

    // These do the same, and check the map's id too.
    std::shared_ptr<Request> Get(std::string_view id) const;
    std::shared_ptr<Request> Put(std::string_view id, Bytes file) const;
    std::string AddressOf(std::string_view id) const;

    /// A folder or an http(s) address.
    std::string address;
    std::string appid;
    /// The API key and its secret, for a server.
    std::optional<Credentials> credentials;
};

}  // namespace arshow
