#pragma once

#include "physics/Collider.h"
#include "touch/Selectable.h"

namespace arshow {

class Circuit;

/// A child of a circuit that a finger turns about the board's y axis. It starts at a random turn, and snaps
/// into place either way round.
class Battery final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// The direction from one screen point to another, anticlockwise from +x, in [0, 360).
    static float GetAngle(Vector3 trs, Vector3 target) { return DirectionDegrees(target - trs); }

    /// In [-180, 180), and exact once it has snapped.
    float CurrentTurn() const { return turn; }
    /// Locks it for good.
    void CloseSelect() { SetSelectable(false); }

    /// The turn at which it fits; so does the opposite one. It is 90, whatever the template says.
    float targetAngle = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    void Follow(const Ref<Finger>& finger);
    void Snap(const Ref<Finger>& finger);
    void TurnTo(float degrees);
    void SetSelectable(bool on);

    /// From how many degrees away it snaps.
    float interval = 0;

    Ref<Selectable> selectable;
    Ref<BoxCollider> boxCollider;
    Ref<Circuit> circuit;
    float initAngleY = 0;
    /// Kept here because angles read back from a rotation are never exact.
    float turn = 0;
};

}  // namespace arshow
