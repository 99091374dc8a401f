/*
 * Turns forces and impulses into velocity, which Dynamics takes up at its next step.
 */
#include "physics/RigidBody.h"

#include "physics/Physics.h"

namespace arshow {

void RigidBody::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("mass", mass).Add("useGravity", useGravity).Add("isKinematic", isKinematic);
}

void RigidBody::AddForce(Vector3 newtons) { AddImpulse(newtons * Physics::kStepSeconds); }

void RigidBody::AddImpulse(Vector3 impulse) {
    // The test also guards the division. An impulse of 1 on mass 2 adds 0.5.
    if (!isKinematic && mass > 0) velocity += impulse / mass;
}

void RigidBody::Freeze() {
    isKinematic = true;
    velocity = angularVelocity = {};
}

}  // namespace arshow
