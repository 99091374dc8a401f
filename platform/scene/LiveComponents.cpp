/*
 * Keeps enabled components in maps ordered by stamp, with a list per kind that OfKind brings up to
 * date.
 */
#include "scene/LiveComponents.h"

namespace arshow {

std::uint64_t LiveComponents::Add(Component& component) {
    all.emplace_hint(all.end(), ++newest, &component);
    return newest;
}

void LiveComponents::Remove(std::uint64_t stamp) {
    // Tells a running ForEach that its iterator may be gone, so it looks its place up again.
    ++removals;
    all.erase(stamp);
    for (auto& [type, list] : kinds) list.members.erase(stamp);
}

std::vector<Object*> LiveComponents::OfKind(ObjectKind kind) {
    KindList& list = kinds[kind.type];
    // With newestSeen at 5 and stamps up to 8, only those above 5 are tested.
    for (auto unseen = all.upper_bound(list.newestSeen); unseen != all.end(); ++unseen) {
        if (kind.covers(*unseen->second)) list.members.insert(list.members.end(), *unseen);
    }
    list.newestSeen = newest;

    std::vector<Object*> found;
    found.reserve(list.members.size());
    for (const auto& [stamp, component] : list.members) found.push_back(component);
    return found;
}

}  // namespace arshow
