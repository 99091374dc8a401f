/*
 * Records the messages that the player sends and hands them out to whoever asks by method or
 * value. Two lists run in parallel, one with the messages and one with a mark for those already
 * taken, so the full record stays.
 */
#include "desktop/Mailbox.h"

#include <fmt/core.h>

#include "core/Json.h"

namespace arshow {

std::shared_ptr<HostActivity> Mailbox::CurrentActivity() {
    return {static_cast<HostActivity*>(this), [](HostActivity*) {}};  // The mailbox outlives the player.
}

void Mailbox::Call(const std::string& method, const std::string& value) {
    messages.push_back({method, value});
    taken.push_back(false);
    if (onMessage) onMessage({method, value});
}

std::optional<std::string> Mailbox::Take(const std::string& text) {
    for (std::size_t index = 0; index < messages.size(); ++index) {
        if (taken[index] || (messages[index].method != text && messages[index].value != text)) continue;
        // Marked and not erased: two equal messages answer two calls, in the order they came.
        taken[index] = true;
        return messages[index].value;
    }
    return std::nullopt;
}

void PrintMessage(const Message& message) {
    fmt::print("{{\"method\":{},\"value\":{}}}\n", QuoteJson(message.method), QuoteJson(message.value));
    std::fflush(stdout);
}

}  // namespace arshow
