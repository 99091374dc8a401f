#pragma once

#include <typeinfo>

namespace arshow {

[[noreturn]] void ThrowServiceMissing(const std::type_info& service);
[[noreturn]] void ThrowServiceTaken(const std::type_info& service);

/// Base of the things a process has one of at a time. Whoever constructs it owns it (the engine, or a
/// test); everything else reaches it through Get().
template <class Self>
class Service {
public:
    static Self& Get() {
        if (!current) ThrowServiceMissing(typeid(Self));
        return static_cast<Self&>(*current);
    }

    static bool Exists() { return current != nullptr; }

    // Deleted, so it constructs nothing, though the CRTP check counts it.
    Service(const Service&) = delete;  // NOLINT(bugprone-crtp-constructor-accessibility)
    Service& operator=(const Service&) = delete;

protected:
    ~Service() { current = nullptr; }

private:
    // Only Self derives from Service<Self>.
    friend Self;
    Service() {
        if (current) ThrowServiceTaken(typeid(Self));
        current = this;
    }

    static inline Service* current = nullptr;
};

}  // namespace arshow
