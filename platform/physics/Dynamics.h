#pragma once

#include <btBulletDynamicsCommon.h>

#include "physics/Contacts.h"
#include "physics/RigidBody.h"

namespace arshow {

/// Moves the bodies that forces act on. The scene holds all the state: each step lays it out for Bullet
/// afresh, so code may move, scale, hide or re-parent anything at any time. Private to this folder.
class Dynamics {
public:
    Dynamics();
    Dynamics(const Dynamics&) = delete;
    Dynamics& operator=(const Dynamics&) = delete;
    ~Dynamics();

    void Step();

private:
    /// What stands for a moving body, or for a collider that is in its way.
    struct Solid {
        Ref<RigidBody> body;
        Ref<Collider> collider;
        std::unique_ptr<btConvexHullShape> shape;
        std::unique_ptr<btRigidBody> object;
    };
    struct Impact {
        Ref<Collider> collider;
        Collision collision;
    };

    static bool Moves(const Ref<RigidBody>& body);
    void AddBody(const Ref<RigidBody>& body);
    void AddObstacle(const Ref<Collider>& collider);
    void Add(Solid solid, const Hull& hull, const Pose& pose, float mass);
    std::vector<Impact> NewImpacts();
    void Clear();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Solid> solids;
    std::vector<ColliderPair> touching;
};

}  // namespace arshow
