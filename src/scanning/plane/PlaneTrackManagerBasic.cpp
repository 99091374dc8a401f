/*
 * Shared steps of the plane modes: reading the kind of surface, loading the reticle, posing it and
 * reporting the session's outcome. The template arrives through a callback, so the methods that
 * use the reticle check that it exists.
 */
#include "scanning/plane/PlaneTrackManagerBasic.h"

#include "AssetLoader/ResourcesManager.h"
#include "bridge/Commander.h"
#include "render/Graphics.h"
#include "scanning/plane/PlaneTarget.h"
#include "scanning/plane/PlaneUIControl.h"

namespace arshow {

std::optional<PlaneType> PlaneTrack::Type() const {
    if (planeType == "1" || planeType == "horizontal") return PlaneType::Horizontal;
    if (planeType == "2" || planeType == "vertical") return PlaneType::Vertical;
    return {};
}

void PlaneTrackManagerBasic::ChooseSurface(const PlaneTrack& track, PlaneFinding& finding) {
    const auto type = track.Type();
    // An unknown text keeps the horizontal default of planeType and leaves the finding and the tip
    // as they were.
    if (!type) return;
    planeType = *type;
    if (planeType == PlaneType::Horizontal) {
        finding = PlaneFinding::Horizontal;
        PlaneUIControl::Instance()->SetGroundTip();
    } else {
        finding = PlaneFinding::Vertical;
        PlaneUIControl::Instance()->SetWallTip();
    }
}

void PlaneTrackManagerBasic::LoadReticle(const PlaneTrack& track) {
    // The names are copied into the callback because the caller's track is a local that may be
    // gone when the template arrives.
    const auto make = [this, names = track.assetName](const Shared<Template>& reticle) {
        planeTarget = reticle->Instantiate();
        planeTarget->SetActive(false);
        planeTarget->Get<PlaneTarget>()->SetAssetNameArray(names);
        PrepareReticle();
    };
    ResourcesManager::Instance()->LoadPrefab(this, "PlaneTarget", make);
}

void PlaneTrackManagerBasic::ShowReticle(Vector3 position, Vector3 angles, Vector3 normal) {
    // A surface may be found before the template has arrived; that frame is then skipped.
    if (!planeTarget) return;
    planeTarget->SetWorldPose({position, FromEuler(angles)});
    planeTarget->SetActive(true);
    planeTarget->Get<PlaneTarget>()->LayMarkOn(normal);
}

void PlaneTrackManagerBasic::ShowReticleOnGround(Vector3 position) {
    cameraEuler = Camera::Main()->Self()->EulerAngles();
    // Replaces the camera's pitch, so angles of (20, 135, 0) become (90, 135, 0): flat, but still
    // turned with the view.
    cameraEuler.x = 90;
    ShowReticle(position, cameraEuler, kUp);
}

void PlaneTrackManagerBasic::DestroyReticle() {
    // Emptying the reference first makes a second call do nothing.
    if (planeTarget) std::exchange(planeTarget, nullptr)->Destroy();
}

bool PlaneTrackManagerBasic::ReportOutcome(ARSessionState state) {
    if (state == ARSessionState::Unsupported) {
        Commander::Instance()->ARBroken();
    } else if (state == ARSessionState::SessionTracking) {
        ReportRunning();
    } else {
        return false;
    }
    // True marks an outcome that was reported, which a caller can use to stop listening.
    return true;
}

Vector2 PlaneTrackManagerBasic::ScreenMiddle() { return Vector2(ScreenSize()) * 0.5f; }

}  // namespace arshow
