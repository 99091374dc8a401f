#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace arshow {

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handle);

enum class Life { Alive, Ending, Gone };

/// Base of everything that a Ref can point at, and that can own listeners, tweens, timed calls and loads.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() { *life = Life::Gone; }

    /// Whether it has been told to go and only waits for the end of the frame. What it owns has ended
    /// already.
    bool IsEnding() const { return *life != Life::Alive; }

protected:
    void BeginEnding() { *life = Life::Ending; }

private:
    template <class>
    friend class Ref;

    std::shared_ptr<Life> life = std::make_shared<Life>(Life::Alive);
};

/// A handle that reads as empty once its target is gone. Using an empty one throws.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), life(target ? static_cast<const Object*>(target)->life : nullptr) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), life(other.life) {}

    explicit operator bool() const { return target && *life != Life::Gone; }
    /// Whether the target is there and is not waiting to be destroyed.
    bool Lives() const { return target && *life == Life::Alive; }

    T* operator->() const {
        if (!*this) ThrowEmptyHandle(typeid(Ref));
        return target;
    }
    T& operator*() const { return *operator->(); }
    /// Null when empty. Not to be kept beyond the call.
    T* Get() const { return *this ? target : nullptr; }

    /// The target as a derived kind; empty when it is of another.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    template <class>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const Life> life;
};

/// Whom something that waits belongs to: it ends with its owner. Usually `this`.
using Owner = Ref<Object>;

/// A type of object as a value, so that searches need not be templates. It covers the types derived from it.
struct ObjectKind {
    template <class T>
    static ObjectKind Of() {
        return {typeid(T), [](const Object& object) { return dynamic_cast<const T*>(&object) != nullptr; }};
    }

    const std::type_info& type;
    bool (*covers)(const Object& object);
};

/// Covers everything. Casting an object to Object would only test the reference for null.
template <>
inline ObjectKind ObjectKind::Of<Object>() {
    return {typeid(Object), [](const Object&) { return true; }};
}

}  // namespace arshow
