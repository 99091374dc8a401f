#pragma once

#include <functional>
#include <stop_token>

#include "core/Request.h"

namespace arshow {

/// What a Request does over the network: one GET or PUT, on the calling thread.
struct HttpExchange {
    struct Outcome {
        RequestResult result = RequestResult::Success;
        std::string failure;
    };

    /// Returns as soon as a stop is requested.
    Outcome Perform(const std::stop_token& stop);

    std::string address;
    std::optional<Bytes> upload;  ///< Makes it a PUT.
    std::optional<Credentials> credentials;
    /// Takes the next piece of the answer, or refuses it and so ends the exchange.
    std::function<bool(ByteView)> receive;
    std::function<void(float)> progress;
};

}  // namespace arshow
