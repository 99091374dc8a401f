#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/Files.h"

namespace arshow {

/// Sent as HTTP Basic credentials, to the host that was asked and to no other.
struct Credentials {
    std::string user;
    std::string password;
};

enum class RequestResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

/// One transfer to or from an http(s) address or a local file, which goes on in the background and is polled.
/// Certificates are verified, no other protocol is spoken (also after a redirect), a download is bounded in
/// size, and one that stalls fails. Destroying the request aborts it without waiting for the peer. All
/// members may be called from any thread.
class Request {
public:
    static std::shared_ptr<Request> Get(std::string address, std::optional<Credentials> credentials = {});
    static std::shared_ptr<Request> Put(std::string address, Bytes body,
                                        std::optional<Credentials> credentials = {});
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;
    ~Request();

    /// Whether any request is waiting for the network.
    static bool AnyOpen();

    bool Done() const { return Result() != RequestResult::InProgress; }
    RequestResult Result() const;
    /// Why it failed, free of credentials.
    std::string Failure() const;
    /// From 0 to 1; 0 while the length is unknown.
    float Progress() const;
    std::size_t ReceivedBytes() const;
    /// Copies what has arrived from `offset` on, and returns how many bytes that was.
    std::size_t Read(std::size_t offset, std::span<std::uint8_t> into) const;
    /// Everything that has arrived.
    Bytes Body() const;

    /// Ends it at once, as a connection error.
    void Abort();

private:
    struct Transfer;
    explicit Request(std::shared_ptr<Transfer> transfer);

    std::shared_ptr<Transfer> transfer;
};

bool IsHttpAddress(std::string_view address);

}  // namespace arshow
