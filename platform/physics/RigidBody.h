#pragma once

#include "scene/Component.h"

namespace arshow {

/// Lets forces and gravity move its object, with the colliders on and below it.
class RigidBody final : public Component {
public:
    void Fields(FieldList& fields) override;

    Vector3 Velocity() const { return velocity; }
    /// Pushes for the length of one step.
    void AddForce(Vector3 newtons);
    void AddImpulse(Vector3 impulse);
    /// Stops all its motion and rotation for good; from then on it only follows its object.
    void Freeze();

    float mass = 1;
    bool useGravity = true;
    /// A kinematic body is moved by code alone, and is there to make contacts.
    bool isKinematic = false;

private:
    friend class Dynamics;

    Vector3 velocity;
    Vector3 angularVelocity;
};

}  // namespace arshow
