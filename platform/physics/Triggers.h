#pragma once

#include <unordered_map>

#include "physics/Contacts.h"

namespace arshow {

/// Finds out, once a frame, what has entered and left the triggers. Private to this folder.
class Triggers {
public:
    /// Notes where the new colliders are before the bodies move, so that a shot's first steps are swept too.
    void Greet(const std::vector<Ref<Collider>>& colliders);
    void Step(const std::vector<Ref<Collider>>& colliders);

private:
    /// A collider as it is now and as it was a frame ago.
    struct Moved {
        Ref<Collider> collider;
        Ref<RigidBody> body;
        Hull hull;
        Matrix now;
        Matrix before;
        Bounds reach;
    };

    static bool Overlap(const Moved& a, const Moved& b);
    static bool MetOnTheWay(const Moved& a, const Moved& b);
    Moved Observe(const Ref<Collider>& collider) const;

    std::unordered_map<const Collider*, Moved> lastFrame;
    std::vector<ColliderPair> touching;
};

}  // namespace arshow
