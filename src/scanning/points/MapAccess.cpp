/*
 * Builds a map store from the chosen address and the appid, adding credentials when either a key
 * or a secret is given.
 */
#include "scanning/points/MapAccess.h"

#include "engine/Application.h"

namespace arshow {

MapStore MapAccess::Store(const std::string& serverAddress) const {
    MapStore store{IsHttpAddress(serverAddress) ? serverAddress : Application::Get().Settings().maps, appid};
    if (!apiKey.empty() || !apiSecret.empty()) store.credentials = {apiKey, apiSecret};
    return store;
}

}  // namespace arshow
