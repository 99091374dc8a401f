/*
 * Turns the pinch of two fingers into calls of Pinch and spreads the resulting move over several
 * frames. Update lets the derived class move the object, takes that move back and hands it out in
 * shares; scaling is not smoothed.
 */
#include "show/behaviours/PinchGesture.h"

#include "scene/World.h"
#include "widgets/Rectangle.h"

namespace arshow {

void PinchGesture::Fields(FieldList& fields) {
    FingerGesture::Fields(fields);
    fields.Add("sensitivity", sensitivity).Add("damping", damping);
}

void PinchGesture::Update() {
    const Vector3 before = Self()->LocalPosition();
    const Fingers fingers = Use.Current();
    if (const float pinchScale = PinchScale(fingers); pinchScale != 1) {
        Pinch(std::pow(pinchScale, sensitivity), fingers);
        remainingScale += Self()->LocalPosition() - before;
    }

    // With a damping of 10 and a frame of 0.02 seconds the share is about 0.18, so a move of 10
    // gives 1.8 now and leaves 8.2. This also runs without a pinch, so the object catches up after
    // the fingers lift.
    const float share = damping < 0 ? 1 : 1 - std::exp(-damping * Time::Delta());
    Self()->SetLocalPosition(before + remainingScale * share);
    remainingScale *= 1 - share;
}

void MoveAboutScreenPoint(SceneObject& object, Ref<Camera> camera, float pinchScale, Vector2 screenCenter) {
    if (!camera) camera = object.Find<Camera>();
    if (!camera) camera = Camera::Main();
    if (!camera) {
        return LogError(
            "Failed to find camera. Either tag your cameras MainCamera, or set one in this component.");
    }
    const Vector3 point = camera->WorldToScreen(object.Position());
    // The mix goes past its end for scales above 1: centre 100, point 150 and scale 2 give 200.
    // Keeping point.z keeps the depth.
    object.SetPosition(camera->ScreenToWorld({glm::mix(screenCenter, Vector2(point), pinchScale), point.z}));
}

void MoveWidgetAboutScreenPoint(SceneObject& widget, const Ref<Camera>& camera, float pinchScale,
                                Vector2 screenCenter) {
    const auto area = widget.Parent()->Get<Rectangle>();
    const Vector2 point =
        camera ? Vector2(camera->WorldToScreen(widget.Position())) : area->WorldToScreen(widget.Position());
    if (const auto moved = area->ScreenToWorld(glm::mix(screenCenter, point, pinchScale)))
        widget.SetPosition(*moved);
}

}  // namespace arshow
