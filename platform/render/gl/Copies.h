#pragma once

#include <unordered_map>

#include "render/Identity.h"

namespace arshow::gl {

/// The graphics card's copies of one kind of resource.
template <class Copy>
class Copies {
public:
    /// A blank one for a resource that has none yet.
    Copy& Of(const Identity& resource) {
        const auto [entry, isNew] = entries.try_emplace(resource.Key());
        if (isNew) entry->second.resource = resource.Watch();
        return entry->second.copy;
    }

    /// Frees the copies whose resources are gone.
    void Sweep() {
        std::erase_if(entries, [](const auto& entry) { return entry.second.resource.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const void> resource;
        Copy copy;
    };

    std::unordered_map<const void*, Entry> entries;
};

}  // namespace arshow::gl
