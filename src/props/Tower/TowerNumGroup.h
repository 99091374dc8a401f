#pragma once

#include "props/Tower/Tower.h"

namespace arshow {

/// Spreads its children, the tokens, clockwise round a ring.
class TowerNumGroup final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// A token's home. The group's own position is part of it, so a group at its parent's origin is centred.
    Vector2 GerCurPosByIndex(int index) const;

    Ref<Tower> tower;
    float Radius = 0;
    /// Between neighbours; worked out at the start.
    float Angle = 0;
    /// The direction of the first token.
    float StartAngle = 0;
    /// Asks for a new layout in the next frame.
    bool Reflash = false;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void LayOut() const;
};

}  // namespace arshow
