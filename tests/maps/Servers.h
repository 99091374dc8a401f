#pragma once

#include <string>

#include "support/TempFolder.h"

namespace arshow {

/// A free loopback port that lets callers connect and never answers them.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    std::string Address() const;

    int listener = -1;
    int port = 0;
};

/// A real nginx with the map store's configuration from the users' guide.
class Nginx {
public:
    static inline const std::string kKey = "museum", kSecret = "open-sesame";

    Nginx();
    ~Nginx();

    /// Of the map store.
    std::string Address() const { return port.Address() + "/maps"; }
    /// Where it keeps the maps.
    std::string Folder() const { return home.Path("maps"); }

private:
    TempFolder home;
    SilentServer port;
    int process = 0;
};

}  // namespace arshow
