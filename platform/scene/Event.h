#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/Log.h"
#include "scene/Ref.h"

namespace arshow {

class Component;

using Action = std::function<void()>;

/// Whether a listener that listens only while enabled is to hear an event now.
bool IsEnabledComponent(const Object& owner);

/// Something that happens, with the listeners that wait for it. A listener ends with its owner, may leave out
/// the arguments, and may throw: the exception is logged and the others still run.
template <class... Args>
class Event {
public:
    template <class Listener>
    void Listen(Owner owner, Listener listener) {
        Add(std::move(owner), std::move(listener), false);
    }

    /// Listens only during the times when the component is enabled and its object shown.
    template <class Listener>
    void ListenWhileEnabled(std::derived_from<Component> auto* owner, Listener listener) {
        Add(owner, std::move(listener), true);
    }

    /// Ends all the listeners of one owner.
    void Forget(const Owner& owner) {
        for (const auto& entry : entries) {
            if (entry->owner == owner) entry->owner = nullptr;
        }
    }

    void Clear() {
        for (const auto& entry : entries) entry->owner = nullptr;
    }

    /// Calls the listeners in the order in which they came. One added meanwhile waits for the next time.
    void Raise(const Args&... args) {
        DropEnded();
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (!entry->owner.Lives() || (entry->whileEnabled && !IsEnabledComponent(*entry->owner)))
                continue;
            Guarded([&] { entry->call(args...); });
        }
    }

private:
    struct Entry {
        Owner owner;
        std::function<void(const Args&...)> call;
        bool whileEnabled = false;
    };

    template <class Listener>
    void Add(Owner owner, Listener listener, bool whileEnabled) {
        if (entries.size() == entries.capacity()) DropEnded();
        auto entry = std::make_shared<Entry>(Entry{std::move(owner), {}, whileEnabled});
        if constexpr (std::invocable<Listener&, const Args&...>) {
            entry->call = std::move(listener);
        } else {
            entry->call = [listener = std::move(listener)](const Args&...) mutable { listener(); };
        }
        entries.push_back(std::move(entry));
    }

    void DropEnded() {
        std::erase_if(entries, [](const auto& entry) { return !entry->owner.Lives(); });
    }

    std::vector<std::shared_ptr<Entry>> entries;
};

}  // namespace arshow
