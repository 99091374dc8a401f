#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace arshow {

/// The calls that led to a place, recorded cheaply and put into words only when asked.
class StackTrace {
public:
    static StackTrace Here();

    /// One line for each call, innermost first.
    std::string Text() const;

private:
    std::vector<void*> addresses;
};

/// What the program throws. The message names the file or field at fault and never quotes a secret.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)), trace(StackTrace::Here()) {}

    const StackTrace& Trace() const { return trace; }

private:
    StackTrace trace;
};

/// A type's name as the source has it, without the project's namespace: "ShowManager".
std::string TypeName(const std::type_info& type);

}  // namespace arshow
