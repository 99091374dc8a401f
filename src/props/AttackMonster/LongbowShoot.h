#pragma once

#include "props/AttackMonster/BowMechanism.h"

namespace arshow {

/// A bow that the primary pointer draws. Its arrows are bodies, thrown with the power of the draw.
class LongbowShoot final : public Component, public BowMechanism {
public:
    void Fields(FieldList& fields) override;

protected:
    void Awake() override { Mount(Self()); }
    void OnEnable() override { Relax(); }
    void Update() override;
};

}  // namespace arshow
