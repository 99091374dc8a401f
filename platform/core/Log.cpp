#include "core/Log.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/Error.h"

namespace arshow {
namespace {

std::vector<LogHook*>& Hooks() {
    static std::vector<LogHook*> hooks;
    return hooks;
}

bool StillHooked(const LogHook* hook) { return std::ranges::count(Hooks(), hook) > 0; }

// An error that the program reports names the file or field at fault, so the terminal shows it alone; the
// calls that led to it are shown for faults of the program itself, and the hooks hear them for every error.
void Print(const LogEntry& entry) {
    constexpr const char* kLabels[] = {"error", "assertion", "warning", "info", "exception"};
    const bool ownFault = entry.kind == LogKind::Exception || entry.kind == LogKind::Assert;
    const auto text = fmt::format("[{}] {}\n{}", kLabels[static_cast<int>(entry.kind)], entry.message,
                                  ownFault ? entry.stackTrace : "");
    std::fwrite(text.data(), 1, text.size(), stderr);
}

LogEntry DescribeCurrentException() {
    try {
        throw;
    } catch (const Error& error) {
        return {LogKind::Exception, error.what(), error.Trace().Text()};
    } catch (const std::exception& error) {
        return {LogKind::Exception, fmt::format("{}: {}", TypeName(typeid(error)), error.what()),
                StackTrace::Here().Text()};
    } catch (...) {
        return {LogKind::Exception, "An exception of unknown type", StackTrace::Here().Text()};
    }
}

}  // namespace

void Deliver(const LogEntry& entry) {
    Print(entry);
    // A listener may add and remove hooks, its own included.
    for (LogHook* hook : std::vector(Hooks())) {
        if (!StillHooked(hook) || hook->busy) continue;
        hook->busy = true;
        Guarded([&entry, listener = hook->listener] { listener(entry); });
        if (StillHooked(hook)) hook->busy = false;
    }
}

void Log(LogKind kind, std::string message) {
    const bool traced = kind != LogKind::Info && kind != LogKind::Warning;
    Deliver({kind, std::move(message), traced ? StackTrace::Here().Text() : ""});
}

void LogCurrentException() noexcept {
    try {
        Deliver(DescribeCurrentException());
    } catch (...) {
        std::fputs("[exception] An exception could not be logged\n", stderr);
    }
}

LogHook::LogHook(std::function<void(const LogEntry&)> listener) : listener(std::move(listener)) {
    Hooks().push_back(this);
}

LogHook::~LogHook() { std::erase(Hooks(), this); }

}  // namespace arshow
