#pragma once

#include "physics/Collider.h"

namespace arshow {

/// An arrow that is put away when it enters what it is meant for, or after five seconds.
class VanishingArrow : public Component, public ContactListener {
protected:
    void Start() override;
};

/// The arrow of a Bow: it hurts an AttackMonster.
class BowArrow final : public VanishingArrow {
public:
    void OnTriggerEnter(const Ref<Collider>& other) override;
};

/// The arrow of a BowController: the GlobleManager counts it when it reaches an object tagged "Enemy".
class AnimManiager final : public VanishingArrow {
public:
    void OnTriggerEnter(const Ref<Collider>& other) override;
};

}  // namespace arshow
