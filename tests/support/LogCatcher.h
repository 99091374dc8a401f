#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/Error.h"
#include "core/Log.h"

namespace arshow {

/// Keeps what is logged while it exists.
class LogCatcher {
public:
    /// The messages of errors and exceptions.
    std::vector<std::string> Errors() const {
        return Messages({LogKind::Error, LogKind::Assert, LogKind::Exception});
    }
    std::vector<std::string> Warnings() const { return Messages({LogKind::Warning}); }
    std::vector<std::string> Infos() const { return Messages({LogKind::Info}); }

    std::vector<LogEntry> entries;

private:
    std::vector<std::string> Messages(std::initializer_list<LogKind> kinds) const {
        std::vector<std::string> messages;
        for (const LogEntry& entry : entries) {
            if (std::ranges::count(kinds, entry.kind) > 0) messages.push_back(entry.message);
        }
        return messages;
    }

    LogHook hook{[this](const LogEntry& entry) { entries.push_back(entry); }};
};

/// Matches a callable that throws an Error whose message holds `part`.
inline auto FailsWith(const std::string& part) {
    return testing::ThrowsMessage<Error>(testing::HasSubstr(part));
}

}  // namespace arshow
