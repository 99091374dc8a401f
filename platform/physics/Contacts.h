#pragma once

#include <functional>

#include "physics/Collider.h"

// Private to this folder.
namespace arshow {

/// Two colliders that touch, in either order.
struct ColliderPair {
    Ref<Collider> first;
    Ref<Collider> second;

    bool operator==(const ColliderPair& other) const {
        return (first == other.first && second == other.second) ||
               (first == other.second && second == other.first);
    }
};

/// Calls the listeners on a collider's object and on that of its body.
void TellListeners(const Ref<Collider>& collider, const std::function<void(ContactListener&)>& tell);

}  // namespace arshow
