#pragma once

#include "props/AttackMonster/BowMechanism.h"
#include "show/ModelBasic.h"

namespace arshow {

/// The layer "ShootPrefab", which holds a bow's arrows.
inline constexpr int kShootPrefabLayer = 8;

/// A bow that any finger draws by coming down and shoots by lifting. Its arrows move by themselves.
class Bow final : public SimpleModelBasic, public BowMechanism {
public:
    void Fields(FieldList& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void FingerDown();
    void FingerUp();

    Shared<AudioClip> drawSound;
    /// A draw is under way.
    bool m_IsStart = false;
};

}  // namespace arshow
