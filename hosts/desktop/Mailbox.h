#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "bridge/Host.h"

namespace arshow {

struct Message {
    std::string method;
    std::string value;
};

/// The desktop's host: it keeps the player's messages for whoever awaits them.
class Mailbox final : public Host, private HostActivity {
public:
    std::shared_ptr<HostActivity> CurrentActivity() override;

    const std::vector<Message>& Messages() const { return messages; }
    /// The value of the first message whose method or value is `text` and that has not been taken before.
    std::optional<std::string> Take(const std::string& text);

    std::function<void(const Message&)> onMessage;

private:
    void Call(const std::string& method, const std::string& value) override;

    std::vector<Message> messages;
    std::vector<bool> taken;
};

/// One line of JSON on standard output.
void PrintMessage(const Message& message);

}  // namespace arshow
