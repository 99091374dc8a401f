/*
 * Runs transfers behind a shared Transfer, which collects the body, progress and outcome while the
 * Request's members poll it. Begin() picks the route: a thread per network exchange, a pool worker
 * for a file, or the calling thread if there is no pool. Data arrives through Receive() and every
 * route finishes in End(). The mutex guards the body and the failure text, while result and
 * progress are atomic and can be polled without it.
 */
#include "core/Request.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>

#include "core/HttpExchange.h"
#include "core/Text.h"
#include "core/WorkerPool.h"

namespace arshow {
namespace {

// Raised in UseNetwork() and lowered once by the first End(), so file transfers never count.
std::atomic<int> openRequests;

bool NamesOtherProtocol(std::string_view address) {
    const auto colon = address.find("://");
    return colon < address.find('/') && PathOf(address) == address;
}

}  // namespace

struct Request::Transfer {
    static std::shared_ptr<Request> Begin(HttpExchange exchange) {
        const auto transfer = std::make_shared<Transfer>();
        if (IsHttpAddress(exchange.address)) {
            transfer->UseNetwork(std::move(exchange));
        } else if (NamesOtherProtocol(exchange.address)) {
            transfer->End({RequestResult::ConnectionError, "Unsupported protocol"});
        } else if (WorkerPool::Exists()) {
            // The task shares ownership of the transfer, which thus outlives a Request dropped
            // while the file is still being read.
            WorkerPool::Get().Submit(
                [transfer, exchange = std::move(exchange)] { transfer->UseFile(exchange); });
        } else {
            // Here the file is dealt with before Begin() returns, so the caller gets a request
            // that is already done.
            transfer->UseFile(exchange);
        }
        // std::make_shared could not reach the private constructor.
        return std::shared_ptr<Request>(new Request(transfer));
    }

    /// A slow peer must not hold up a worker, so each exchange has a thread of its own.
    void UseNetwork(HttpExchange exchange) {
        // The callbacks and the thread hold a plain `this`. Were the thread to share ownership, it
        // could drop the last reference itself and then have to join itself.
        exchange.receive = [this](ByteView piece) { return Receive(piece); };
        exchange.progress = [this](float share) { progress = share; };
        // The count and the flag are set before the thread starts, since its End() reads the flag
        // and lowers the count.
        ++openRequests;
        usesNetwork = true;
        thread = std::jthread([this, exchange = std::move(exchange)](const std::stop_token& stop) mutable {
            End(exchange.Perform(stop));
        });
    }

    void UseFile(const HttpExchange& exchange) {
        try {
            if (exchange.upload) {
                WriteFile(PathOf(exchange.address), *exchange.upload);
            } else {
                Receive(ReadFile(PathOf(exchange.address)));
            }
            End({});
        } catch (const std::exception& error) {
            End({RequestResult::ConnectionError, error.what()});
        }
    }

    bool Receive(ByteView piece) {
        const std::lock_guard lock(mutex);
        // After an abort or beyond the size limit the piece is refused whole, and the body stays
        // as it was.
        if (result != RequestResult::InProgress || body.size() + piece.size() > kMaxFileBytes) return false;
        body.insert(body.end(), piece.begin(), piece.end());
        return true;
    }

    /// The first outcome counts.
    void End(HttpExchange::Outcome outcome) {
        const std::lock_guard lock(mutex);
        if (result != RequestResult::InProgress) return;
        // Set before the result, so whoever sees Success also finds the progress at 1.
        if (outcome.result == RequestResult::Success) progress = 1;
        if (usesNetwork) --openRequests;
        failure = std::move(outcome.failure);
        result = outcome.result;
    }

    std::mutex mutex;
    Bytes body;
    std::string failure;
    std::atomic<RequestResult> result = RequestResult::InProgress;
    std::atomic<float> progress = 0;
    bool usesNetwork = false;
    std::jthread thread;  ///< Last, so that it has ended before anything it uses is gone.
};

Request::Request(std::shared_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}

Request::~Request() { Abort(); }

std::shared_ptr<Request> Request::Get(std::string address, std::optional<Credentials> credentials) {
    return Transfer::Begin({.address = std::move(address), .credentials = std::move(credentials)});
}

std::shared_ptr<Request> Request::Put(std::string address, Bytes body,
                                      std::optional<Credentials> credentials) {
    return Transfer::Begin(
        {.address = std::move(address), .upload = std::move(body), .credentials = std::move(credentials)});
}

bool Request::AnyOpen() { return openRequests > 0; }

RequestResult Request::Result() const { return transfer->result; }

float Request::Progress() const { return transfer->progress; }

std::string Request::Failure() const {
    const std::lock_guard lock(transfer->mutex);
    return transfer->failure;
}

std::size_t Request::ReceivedBytes() const {
    const std::lock_guard lock(transfer->mutex);
    return transfer->body.size();
}

std::size_t Request::Read(std::size_t offset, std::span<std::uint8_t> into) const {
    const std::lock_guard lock(transfer->mutex);
    // This also keeps `&transfer->body[offset]` below from indexing past the end. With 10 bytes
    // there, offset 8 and room for 4, the call copies 2.
    if (offset >= transfer->body.size()) return 0;
    const std::size_t count = std::min(into.size(), transfer->body.size() - offset);
    std::copy_n(&transfer->body[offset], count, into.begin());
    return count;
}

Bytes Request::Body() const {
    const std::lock_guard lock(transfer->mutex);
    return transfer->body;
}

void Request::Abort() {
    // The outcome is recorded before the stop is requested, so that the abort wins over whatever
    // the stopped exchange reports. On a finished request it changes nothing. A file transfer has
    // no thread, and request_stop() then has no effect.
    transfer->End({RequestResult::ConnectionError, "The request was aborted"});
    transfer->thread.request_stop();
}

bool IsHttpAddress(std::string_view address) {
    const std::string start = ToLower(address.substr(0, 8));
    return start.starts_with("http://") || start.starts_with("https://");
}

}  // namespace arshow
