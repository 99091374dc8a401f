/*
 * Compares the triggers with the other colliders once a frame and reports who entered or left.
 * Greet() records colliders new to a body before the bodies move; Step() then tests each pair by
 * its boxes, by its hulls, and at last along its way. The touching pairs and the poses for the
 * next frame are stored before a listener is called.
 */
#include "physics/Triggers.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <utility>

#include "physics/Bullet.h"
#include "physics/RigidBody.h"

namespace arshow {
namespace {

bool BoxesMeet(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(glm::abs(a.center - b.center), a.extents + b.extents));
}

bool HullsMeet(const Hull& a, const Hull& b) {
    btGjkEpaSolver2::sResults result;
    const bool apart =
        btGjkEpaSolver2::Distance(ToBullet(a).get(), btTransform::getIdentity(), ToBullet(b).get(),
                                  btTransform::getIdentity(), btVector3(1, 0, 0), result);
    // The distance is between the bare hulls, so the radii are added here: two spheres of 0.5 meet
    // when their centers are 0.9 apart. When Distance() returns false the hulls overlap or the
    // solver failed, and only an overlap counts.
    return apart ? result.distance <= a.radius + b.radius
                 : result.status == btGjkEpaSolver2::sResults::Penetrating;
}

void Tell(const ColliderPair& pair, void (ContactListener::*call)(const Ref<Collider>&)) {
    TellListeners(pair.first, [&](ContactListener& listener) { (listener.*call)(pair.second); });
    TellListeners(pair.second, [&](ContactListener& listener) { (listener.*call)(pair.first); });
}

bool BothLive(const ColliderPair& pair) {
    return pair.first && pair.second && pair.first->IsLive() && pair.second->IsLive();
}

bool Holds(const std::vector<ColliderPair>& pairs, const ColliderPair& pair) {
    return std::ranges::find(pairs, pair) != pairs.end();
}

}  // namespace

Triggers::Moved Triggers::Observe(const Ref<Collider>& collider) const {
    Moved moved{collider, collider->Body(), collider->LocalHull(), collider->Self()->LocalToWorld()};
    const auto known = lastFrame.find(collider.Get());
    // The key is a bare address, so the stored reference is checked as well. A collider not seen
    // before counts as not having moved.
    moved.before = known != lastFrame.end() && known->second.collider ? known->second.now : moved.now;
    moved.reach = moved.hull.Transformed(moved.now).Box();
    // Covers both ends of the move, or the quick box test would drop a pair that met in between.
    moved.reach.Enclose(moved.hull.Transformed(moved.before).Box());
    return moved;
}

bool Triggers::Overlap(const Moved& a, const Moved& b) {
    return HullsMeet(a.hull.Transformed(a.now), b.hull.Transformed(b.now));
}

bool Triggers::MetOnTheWay(const Moved& a, const Moved& b) {
    // Seen from b, a has come from where it was, shifted by as much as b has moved.
    const Vector3 shift = b.now[3] - b.before[3];
    Hull swept = a.hull.Transformed(a.now);
    for (const Vector3& point : a.hull.Transformed(a.before).points) swept.points.push_back(point + shift);
    return HullsMeet(swept, b.hull.Transformed(b.now));
}

void Triggers::Greet(const std::vector<Ref<Collider>>& colliders) {
    for (const auto& collider : colliders) {
        if (!collider->Body()) continue;
        const auto known = lastFrame.find(collider.Get());
        // A known collider keeps its pose of the last frame, so that what code has moved since is
        // swept as well.
        if (known != lastFrame.end() && known->second.collider) continue;
        lastFrame.insert_or_assign(collider.Get(), Observe(collider));
    }
}

void Triggers::Step(const std::vector<Ref<Collider>>& colliders) {
    std::vector<Moved> all;
    // Without a trigger nothing is observed, and the stored poses are emptied below.
    if (std::ranges::any_of(colliders, [](const auto& collider) { return collider->isTrigger; })) {
        for (const auto& collider : colliders) all.push_back(Observe(collider));
    }

    const std::vector<ColliderPair> before = std::exchange(touching, {});
    std::vector<ColliderPair> entered, left;
    for (const Moved& a : all) {
        if (!a.collider->isTrigger) continue;
        for (const Moved& b : all) {
            // The loops meet two triggers in both orders. Comparing their places in the list keeps
            // one of them, and keeps a trigger from meeting itself.
            const bool seenAlready = b.collider->isTrigger && &b <= &a;
            // Equal bodies include two missing ones, so a pair needs a body on at least one side.
            if (seenAlready || a.body == b.body || !BoxesMeet(a.reach, b.reach)) continue;

            const ColliderPair pair{a.collider, b.collider};
            if (Overlap(a, b)) {
                touching.push_back(pair);
                if (!Holds(before, pair)) entered.push_back(pair);
            } else if (!Holds(before, pair) && MetOnTheWay(a, b)) {
                entered.push_back(pair);
                left.push_back(pair);
            }
        }
    }
    for (const ColliderPair& pair : before) {
        if (!Holds(touching, pair)) left.push_back(pair);
    }

    lastFrame.clear();
    for (Moved& moved : all) lastFrame.emplace(moved.collider.Get(), std::move(moved));

    for (const ColliderPair& pair : entered) {
        // Checked for each pair in turn, since a listener called earlier may have hidden or
        // destroyed either side.
        if (BothLive(pair)) Tell(pair, &ContactListener::OnTriggerEnter);
    }
    for (const ColliderPair& pair : left) {
        if (BothLive(pair)) Tell(pair, &ContactListener::OnTriggerExit);
    }
}

}  // namespace arshow
