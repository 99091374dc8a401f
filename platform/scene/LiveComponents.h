#pragma once

#include <map>
#include <typeindex>
#include <vector>

#include "scene/Component.h"

namespace arshow {

/// The live components in the order in which they were enabled, each under a stamp that only ever grows.
class LiveComponents {
public:
    std::uint64_t Add(Component& component);
    void Remove(std::uint64_t stamp);

    /// The visitor may enable and disable components: one enabled meanwhile is left for the next time.
    template <class Visitor>
    void ForEach(Visitor visit) {
        const std::uint64_t last = newest;
        for (auto next = all.begin(); next != all.end() && next->first <= last;) {
            const auto [stamp, component] = *next;
            const std::uint64_t removalsBefore = removals;
            visit(*component);
            next = removals == removalsBefore ? std::next(next) : all.upper_bound(stamp);
        }
    }

    /// Looks only at the components that were enabled since the kind was last asked for.
    std::vector<Object*> OfKind(ObjectKind kind);

private:
    using ByStamp = std::map<std::uint64_t, Component*>;

    struct KindList {
        ByStamp members;
        std::uint64_t newestSeen = 0;
    };

    ByStamp all;
    std::map<std::type_index, KindList> kinds;
    std::uint64_t newest = 0;
    std::uint64_t removals = 0;
};

}  // namespace arshow
