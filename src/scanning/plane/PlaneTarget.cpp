/*
 * While it is visible the reticle watches for the user's confirmation, then builds the root object
 * of the show at its own pose and hangs the shown objects and the shadow plane on it. Going off
 * the screen switches it off until its manager shows it again.
 */
#include "scanning/plane/PlaneTarget.h"

#include "bridge/Commander.h"
#include "common/Screen.h"
#include "scanning/plane/PlaneTrackManagerBasic.h"
#include "scanning/plane/PlaneUIControl.h"
#include "touch/Input.h"
#include "ui/ICollectUI.h"
#include "ui/LightControl.h"

namespace arshow {
namespace {

bool UserConfirms() {
    const Input& input = Input::Get();
    // Only the first finger counts, and not over a widget, so pressing a button does not place the
    // show.
    const Fingers& fingers = input.AllFingers();
    return (!fingers.empty() && !fingers.front()->isOverWidget) || input.WasReleased(Key::Space);
}

}  // namespace

void PlaneTarget::LayMarkOn(Vector3 normal) {
    const bool level = std::abs(normal.y) > 0.5f;
    const float distance = glm::distance(Camera::Main()->Self()->Position(), Self()->Position());
    const auto mark = Child("Mark");
    // On level ground the look direction is vertical, parallel to kUp, so the reticle's own up
    // axis fixes the turn instead.
    mark->SetRotation(LookRotation(-normal, level ? Self()->Up() : kUp));
    // Dividing by the reticle's scale cancels what it inherits: at 3 metres and scale 2, the local
    // scale is 1.5.
    mark->SetLocalScale(distance / Self()->WorldScale());
}

void PlaneTarget::Update() {
    const auto ui = PlaneUIControl::Instance();
    if (!ProjectsOntoScreen(Self()->Position())) {
        ui->OpenScanEffect();
        ui->CloseHand();
        Self()->SetActive(false);
        return;
    }
    ui->CloseScanEffect();
    ui->OpenHand();
    if (UserConfirms()) Place();
}

void PlaneTarget::Place() {
    PlaneTrackManagerBasic::Instance()->EndPlacing();

    const auto allObjects = SceneObject::Create("AllObjects");
    // Takes back the quarter turn that lays the reticle flat: angles of (90, 40, 0) give the show
    // (0, 40, 0), upright.
    allObjects->SetWorldPose({Self()->Position(), FromEuler(Self()->EulerAngles() - 90.0f * kRight)});
    PlaneTrackManagerBasic::Instance()->SetShowRoot(allObjects);
    for (const auto& object : ShowObjects())
        object->Show(object->isFollowDevice ? nullptr : allObjects, true);
    PlaneUIControl::Instance()->CloseHand();

    if (const auto light = LightControl::Existing(); light && light->ShadowPlane) {
        light->ShadowPlane->SetParent(allObjects);
        light->SetPlaneLocalInit();
        light->ShowShadowPlane();
    }
    if (CurrentPlayMode() == PlayMode::Collect) CollectUI().ShowControlPlane();
    Self()->SetActive(false);
}

}  // namespace arshow
