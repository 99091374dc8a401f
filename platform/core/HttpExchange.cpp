#include "core/HttpExchange.h"

#include <curl/curl.h>
#include <fmt/core.h>

namespace arshow {
namespace {

constexpr long kPatienceSeconds = 30;
constexpr long kMaxRedirects = 5;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* handle) { Release(handle); })>;

std::size_t OnData(char* data, std::size_t, std::size_t size, void* exchange) noexcept {
    return static_cast<HttpExchange*>(exchange)->receive(AsBytes({data, size})) ? size : 0;
}

int OnProgress(void* context, curl_off_t toReceive, curl_off_t received, curl_off_t toSend, curl_off_t sent) {
    const auto& exchange = *static_cast<HttpExchange*>(context);
    const auto [done, total] = exchange.upload ? std::pair(sent, toSend) : std::pair(received, toReceive);
    if (total > 0) exchange.progress(float(done) / float(total));
    return 0;
}

void Configure(CURL* curl, HttpExchange& exchange) {
    curl_easy_setopt(curl, CURLOPT_URL, exchange.address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(kMaxFileBytes));
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a name server.
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &exchange);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    if (exchange.credentials) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, exchange.credentials->user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, exchange.credentials->password.c_str());
    }
    if (const auto& body = exchange.upload) {
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, "PUT");
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body->empty() ? "" : AsText(*body).data());
        curl_easy_setopt(curl, CURLOPT_POSTREDIR, long(CURL_REDIR_POST_ALL));
    }
}

CURLcode RunUntilStopped(CURL* curl, const std::stop_token& stop) {
    const Owned<CURLM, curl_multi_cleanup> loop(curl_multi_init());
    const std::stop_callback wake(stop, [&loop] { curl_multi_wakeup(loop.get()); });
    curl_multi_add_handle(loop.get(), curl);
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(loop.get(), &running) == CURLM_OK && running > 0) {
        curl_multi_poll(loop.get(), nullptr, 0, 1000, nullptr);
    }
    int unread = 0;
    const CURLMsg* end = curl_multi_info_read(loop.get(), &unread);
    const CURLcode code = end ? end->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(loop.get(), curl);
    return code;
}

}  // namespace

HttpExchange::Outcome HttpExchange::Perform(const std::stop_token& stop) {
    static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (ready != CURLE_OK) return {RequestResult::ConnectionError, curl_easy_strerror(ready)};

    const Owned<curl_slist, curl_slist_free_all> uploadHeaders(
        curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/octet-stream"), "Expect:"));
    const Owned<CURL, curl_easy_cleanup> curl(curl_easy_init());
    Configure(curl.get(), *this);
    if (upload) curl_easy_setopt(curl.get(), CURLOPT_HTTPHEADER, uploadHeaders.get());

    const CURLcode code = RunUntilStopped(curl.get(), stop);
    long status = 0;
    curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
    if (code == CURLE_OK && status / 100 == 2) return {};
    if (code == CURLE_OK || code == CURLE_HTTP_RETURNED_ERROR) {
        return {RequestResult::ProtocolError, fmt::format("The server answered HTTP {}", status)};
    }
    if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
        return {RequestResult::DataProcessingError, "The download is too large"};
    }
    // The general text of the code: the detailed one may quote the address, and that may hold a secret.
    return {RequestResult::ConnectionError, curl_easy_strerror(code)};
}

}  // namespace arshow
