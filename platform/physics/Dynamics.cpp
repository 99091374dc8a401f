/*
 * Advances the moving bodies by one fixed step in a Bullet world that is filled from the scene
 * each time. Step() drops the last layout, adds the bodies, then the obstacles, simulates, and
 * writes velocities and poses back. A Bullet object's user index is its place in the list of
 * solids, which is how a contact leads back to its colliders. Between steps only the list of
 * touching pairs carries meaning, to tell new contacts from old.
 */
#include "physics/Dynamics.h"

#include <algorithm>
#include <utility>

#include "physics/Bullet.h"
#include "physics/Physics.h"
#include "scene/World.h"

namespace arshow {
namespace {

const Vector3 kGravity{0, -9.81f, 0};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 64;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
    return info;
}

}  // namespace

Dynamics::Dynamics() : configuration(SmallPools()) {
    // No contact is remembered from the step before, so each step has to find all that a resting body stands
    // on.
    configuration.setConvexConvexMultipointIterations(8, 4);
}

Dynamics::~Dynamics() { Clear(); }

// False for no body too, so a collider without one counts as an obstacle in Step().
bool Dynamics::Moves(const Ref<RigidBody>& body) { return body && !body->isKinematic && body->mass > 0; }

void Dynamics::Step() {
    Clear();
    for (const auto& body : World::Get().Live<RigidBody>()) {
        if (Moves(body)) AddBody(body);
    }
    if (solids.empty()) return;
    for (const auto& collider : World::Get().Live<Collider>()) {
        if (!collider->isTrigger && !Moves(collider->Body())) AddObstacle(collider);
    }

    // With zero substeps Bullet advances by just the time given, not in fixed steps of its own.
    world.stepSimulation(Physics::kStepSeconds, 0);

    // Must come before the loop below: it reads the velocities the bodies had before the step,
    // which the loop overwrites.
    const std::vector<Impact> impacts = NewImpacts();
    for (const Solid& solid : solids) {
        if (!solid.body) continue;
        solid.body->velocity = FromBullet(solid.object->getLinearVelocity());
        solid.body->angularVelocity = FromBullet(solid.object->getAngularVelocity());
        solid.body->Self()->SetWorldPose(FromBullet(solid.object->getWorldTransform()));
    }
    // Listeners run last, when all poses are written, and get copies of the contact data, so they
    // may change the scene.
    for (const Impact& impact : impacts) {
        TellListeners(impact.collider,
                      [&](ContactListener& listener) { listener.OnCollision(impact.collision); });
    }
}

void Dynamics::AddBody(const Ref<RigidBody>& body) {
    const Pose pose = body->Self()->WorldPose();
    const Pose inverse = pose.Inverse();
    // The pose has no scale, so the object's scale ends up in the points of the hull.
    const Matrix toBody = Compose(inverse.position, inverse.rotation);

    Solid solid{body};
    Hull hull;
    for (const auto& collider : body->Self()->FindAllBelow<Collider>()) {
        // The comparison of bodies leaves out colliders that a body further down carries.
        if (!collider->IsLive() || collider->isTrigger || collider->Body() != body) continue;
        const Hull part = collider->LocalHull().Transformed(toBody * collider->Self()->LocalToWorld());
        // All parts merge into one convex hull, which also fills the gaps between them. The
        // largest radius goes for all: a sphere of 0.5 rounds a box beside it by 0.5 too.
        hull.points.insert(hull.points.end(), part.points.begin(), part.points.end());
        hull.radius = std::max(hull.radius, part.radius);
        // The first collider found stands for the whole body in contacts.
        if (!solid.collider) solid.collider = collider;
    }
    // A body without colliders still needs a point, for its shape and for Box() below.
    if (!solid.collider) hull.points.emplace_back();
    Add(std::move(solid), hull, pose, body->mass);

    btRigidBody& object = *solids.back().object;
    object.setLinearVelocity(ToBullet(body->velocity));
    object.setAngularVelocity(ToBullet(body->angularVelocity));
    // Has to follow Add(), because adding a body to the world gives it the world's own gravity.
    object.setGravity(ToBullet(body->useGravity ? kGravity : Vector3()));

    // A body that moves further in a step than it is thick is swept, so that it cannot jump over a wall.
    const Vector3 extents = hull.Box().extents;
    // Extents are half sizes: a box of 1 by 0.2 by 1 gives 0.1, so it is swept when it moves over
    // 0.1 in a step of 0.02 seconds, or 5 a second. The lower limit matters because Bullet takes a
    // threshold of zero as no sweeping.
    const float thickness = std::max(std::min({extents.x, extents.y, extents.z}), 0.001f);
    object.setCcdMotionThreshold(thickness);
    object.setCcdSweptSphereRadius(thickness * 0.8f);
}

void Dynamics::AddObstacle(const Ref<Collider>& collider) {
    // The hull is already in world space, hence the empty pose. Zero mass makes it immovable for
    // Bullet.
    Add({.collider = collider}, collider->LocalHull().Transformed(collider->Self()->LocalToWorld()), {}, 0);
}

void Dynamics::Add(Solid solid, const Hull& hull, const Pose& pose, float mass) {
    solid.shape = ToBullet(hull);
    btVector3 inertia(0, 0, 0);
    if (mass > 0) solid.shape->calculateLocalInertia(mass, inertia);
    solid.object = std::make_unique<btRigidBody>(mass, nullptr, solid.shape.get(), inertia);
    solid.object->setCenterOfMassTransform(ToBullet(pose));
    // The place that this solid takes at the end of the method; NewImpacts() looks it up.
    solid.object->setUserIndex(static_cast<int>(solids.size()));
    if (solid.collider) {
        world.addRigidBody(solid.object.get());
    } else {
        world.addRigidBody(solid.object.get(), 0, 0);  // Flies, and meets nothing.
    }
    // Bullet keeps plain pointers to the shape and the object. Both are on the heap, so they stay
    // put when the list grows.
    solids.push_back(std::move(solid));
}

std::vector<Dynamics::Impact> Dynamics::NewImpacts() {
    const auto velocityOf = [](const Solid& solid) { return solid.body ? solid.body->velocity : Vector3(); };
    const std::vector<ColliderPair> before = std::exchange(touching, {});
    std::vector<Impact> impacts;
    for (int index = 0; index < dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(index);
        std::vector<Vector3> points;
        for (int at = 0; at < manifold.getNumContacts(); ++at) {
            const btManifoldPoint& point = manifold.getContactPoint(at);
            // Bullet also lists points that are still apart. Those count only if the solver pushed
            // there.
            if (point.getDistance() > 0 && point.getAppliedImpulse() <= 0) continue;
            points.push_back(FromBullet(point.getPositionWorldOnB()));
        }

        const Solid& a = solids[manifold.getBody0()->getUserIndex()];
        const Solid& b = solids[manifold.getBody1()->getUserIndex()];
        const ColliderPair pair{a.collider, b.collider};
        // Pairs are equal in either order, so a pair is recorded once per step however many
        // manifolds it has.
        if (points.empty() || std::ranges::count(touching, pair)) continue;
        touching.push_back(pair);
        if (std::ranges::count(before, pair)) continue;

        // Each side gets the velocity as its own: if a moves at 5 along x into a resting b,
        // listeners of a get 5 and those of b get -5.
        const Vector3 closing = velocityOf(a) - velocityOf(b);
        impacts.push_back({a.collider, {b.collider, points, closing}});
        impacts.push_back({b.collider, {a.collider, points, -closing}});
    }
    return impacts;
}

// The objects must leave the world before the list frees them.
void Dynamics::Clear() {
    if (solids.empty()) return;
    // A step of the empty world lets go of the predicted contacts, which point at the bodies.
    for (const Solid& solid : solids) world.removeRigidBody(solid.object.get());
    world.stepSimulation(Physics::kStepSeconds, 0);
    solids.clear();
}

}  // namespace arshow
