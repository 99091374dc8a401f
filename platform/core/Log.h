#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <utility>

namespace arshow {

enum class LogKind { Error, Assert, Warning, Info, Exception };

struct LogEntry {
    LogKind kind = LogKind::Info;
    std::string message;
    std::string stackTrace;  ///< Of errors and exceptions only.
};

/// Writes an entry to standard error and hands it to the hooks. For the frame's thread: background work
/// reports through its result.
void Log(LogKind kind, std::string message);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogKind::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogKind::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    Log(LogKind::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled, with the stack trace of its throw where it has one.
void LogCurrentException() noexcept;

/// Runs a callback on the frame's behalf: an exception it throws is logged and goes no further.
template <class Callback>
void Guarded(Callback&& callback) noexcept {
    try {
        std::forward<Callback>(callback)();
    } catch (...) {
        LogCurrentException();
    }
}

/// Hears every log entry for as long as it exists, but for those logged while it is being called: a hook
/// that fails cannot feed itself.
class LogHook {
public:
    explicit LogHook(std::function<void(const LogEntry&)> listener);
    ~LogHook();
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;

private:
    friend void Deliver(const LogEntry& entry);

    std::function<void(const LogEntry&)> listener;
    bool busy = false;
};

}  // namespace arshow
