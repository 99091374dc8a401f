/*
 * Records bare return addresses when an error is made, and turns them into text only on request.
 * Text() looks them up in one cache for the whole process, since resolving is slow. The names of
 * calls and types both lose the project's namespace.
 */
#include "core/Error.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <backward.hpp>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace arshow {
namespace {

constexpr int kMaxCalls = 24;
constexpr std::size_t kMaxNameLength = 160;

std::string WithoutNamespace(std::string name) {
    constexpr std::string_view kPrefixes[] = {"arshow::", "(anonymous namespace)::"};
    for (const auto prefix : kPrefixes) {
        // Resumes where the prefix was cut, so inner ones go too: "arshow::Event<arshow::Pose>"
        // becomes "Event<Pose>".
        for (auto at = name.find(prefix); at != std::string::npos; at = name.find(prefix, at)) {
            name.erase(at, prefix.size());
        }
    }
    return name;
}

/// Looks each address up once: the first look at the debug information is slow, and errors repeat.
class CallNames {
public:
    std::string Of(void* returnAddress) {
        // Held while resolving too, so threads take turns with the one resolver.
        const std::lock_guard lock(mutex);
        auto [entry, isNew] = known.try_emplace(returnAddress);
        // A return address lies after its call and may belong to the next line or function; one
        // byte back is still inside the call.
        if (isNew) entry->second = Resolve(static_cast<char*>(returnAddress) - 1);
        return entry->second;
    }

private:
    std::string Resolve(void* call) {
        const auto trace = resolver.resolve(backward::ResolvedTrace(backward::Trace(call, 0)));
        const auto name = trace.object_function.empty()
                              ? "?"
                              : WithoutNamespace(trace.object_function).substr(0, kMaxNameLength);
        // The place in the function itself, not in what was inlined into it.
        const auto& place = trace.inliners.empty() ? trace.source : trace.inliners.back();
        // Without line information, the binary's name has to do.
        if (place.filename.empty()) return fmt::format("{} ({})", name, trace.object_filename);
        // A path without a slash stays whole, because npos + 1 is 0.
        return fmt::format("{} ({}:{})", name, place.filename.substr(place.filename.rfind('/') + 1),
                           place.line);
    }

    std::mutex mutex;
    backward::TraceResolver resolver;
    std::unordered_map<void*, std::string> known;
};

}  // namespace

// Must not be inlined: the first address is taken to be in this function and is dropped.
[[gnu::noinline]] StackTrace StackTrace::Here() {
    std::array<void*, kMaxCalls> calls{};
    const int count = backtrace(calls.data(), kMaxCalls);
    StackTrace trace;
    if (count > 1) trace.addresses.assign(calls.begin() + 1, calls.begin() + count);
    return trace;
}

std::string StackTrace::Text() const {
    static CallNames names;
    std::string text;
    for (void* address : addresses) text += names.Of(address) + '\n';
    return text;
}

std::string TypeName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence std::free. It is null on failure, and
    // then the mangled name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
    return WithoutNamespace(name ? name.get() : type.name());
}

}  // namespace arshow
