#pragma once

#include "render/Camera.h"
#include "show/behaviours/FingerGesture.h"

namespace arshow {

/// Base of the behaviours that two pinching fingers work. It smooths the moves that a pinch causes.
class PinchGesture : public FingerGesture {
public:
    void Fields(FieldList& fields) override;

    /// The exponent of each frame's pinch.
    float& Sensitivity() { return sensitivity; }
    /// How quickly a move is caught up with; at once when negative.
    float& Damping() { return damping; }

protected:
    void Awake() override { Use.SetUp(Self(), 2); }
    void Update() override;

    virtual void Pinch(float pinchScale, const Fingers& fingers) = 0;

private:
    float sensitivity = 1;
    float damping = -1;
    /// The change of position that is still to come.
    Vector3 remainingScale;
};

/// Moves an object away from a screen point, or toward it, as seen through `camera`, else a camera of its
/// own, else the main one.
void MoveAboutScreenPoint(SceneObject& object, Ref<Camera> camera, float pinchScale, Vector2 screenCenter);
/// The same for a widget, which stays in the plane of its parent's rectangle.
void MoveWidgetAboutScreenPoint(SceneObject& widget, const Ref<Camera>& camera, float pinchScale,
                                Vector2 screenCenter);

}  // namespace arshow
