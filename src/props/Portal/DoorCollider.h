#pragma once

#include "physics/Collider.h"

namespace arshow {

/// Tells of the colliders that enter and leave the trigger on its object.
class DoorCollider final : public Component, public ContactListener {
public:
    Event<Ref<Collider>> TriggerEnter;
    Event<Ref<Collider>> TriggerExit;

private:
    void OnTriggerEnter(const Ref<Collider>& other) override { TriggerEnter.Raise(other); }
    void OnTriggerExit(const Ref<Collider>& other) override { TriggerExit.Raise(other); }
};

}  // namespace arshow
