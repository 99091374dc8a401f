#pragma once

#include "ar/maps/MapStore.h"
#include "core/Record.h"

namespace arshow {

/// What every command that reaches for a map begins its `scanInfo` with.
struct MapAccess {
    std::string apiKey;
    std::string apiSecret;
    std::string appid;

    void Fields(RecordFields& fields) {
        fields.Add("apiKey", apiKey).Add("apiSecret", apiSecret).Add("appid", appid);
    }

    /// The store at `serverAddress` if that is an http(s) address, else the player's own.
    MapStore Store(const std::string& serverAddress = {}) const;
};

}  // namespace arshow
