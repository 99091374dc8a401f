#pragma once

#include <string>

#include "scene/Ref.h"

namespace arshow {

/// Base of the assets that components share: meshes, textures, materials, sounds, clips, templates. A
/// resource is plain memory until it is first drawn or played, so a worker may make one.
class Resource {
public:
    virtual ~Resource() = default;

    std::string name;

protected:
    Resource() = default;
    Resource(const Resource&) = default;
    Resource& operator=(const Resource&) = default;
};

/// A handle to a resource, which lives as long as any handle to it does. Using an empty one throws.
template <class T>
class Shared {
public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> target) : target(std::move(target)) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Shared(const Shared<U>& other)
        : target(other.target) {}

    explicit operator bool() const { return target != nullptr; }

    T* operator->() const {
        if (!target) ThrowEmptyHandle(typeid(Shared));
        return target.get();
    }
    T& operator*() const { return *operator->(); }
    T* Get() const { return target.get(); }

    /// The resource as a derived kind; empty when it is of another.
    template <class U>
    Shared<U> As() const {
        return Shared<U>(std::dynamic_pointer_cast<U>(target));
    }

    bool operator==(const Shared&) const = default;

private:
    template <class>
    friend class Shared;

    std::shared_ptr<T> target;
};

template <class T, class... Args>
Shared<T> Make(Args&&... args) {
    return Shared<T>(std::make_shared<T>(std::forward<Args>(args)...));
}

/// The text of a file, such as a script; its name is the file's.
class TextFile : public Resource {
public:
    std::string text;
};

}  // namespace arshow
