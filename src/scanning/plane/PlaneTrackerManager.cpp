/*
 * Asks the standard session's raycaster each frame for a surface at the middle of the screen and
 * puts the reticle on the first hit, until placing ends.
 */
#include "scanning/plane/PlaneTrackerManager.h"

#include "ui/UIControlBasic.h"

namespace arshow {

void PlaneTrackerManager::Awake() {
    PlaneTrackManagerBasic::Awake();
    raycastManager = Get<PlaneRaycaster>();
    planeManager = Get<PlaneFinder>();
}

void PlaneTrackerManager::Start() {
    PlaneTrackManagerBasic::Start();
    Get<PlaneSession>()->stateChanged.Listen(this, [this](auto state) { ARSession_stateChanged(state); });
    SetValue(scanInfo);
}

void PlaneTrackerManager::ARSession_stateChanged(ARSessionState state) {
    // Only the first outcome is passed on; states before it keep the listener.
    if (ReportOutcome(state)) Get<PlaneSession>()->stateChanged.Forget(this);
}

void PlaneTrackerManager::SetValue(const JsonObject& j) {
    if (!j) return;
    const auto track = j.As<PlaneTrack>("scanInfo");
    ChooseSurface(track, planeManager->finding);
    LoadReticle(track);
}

void PlaneTrackerManager::Update() {
    if (!allowShowTarget || !raycastManager->Raycast(ScreenMiddle(), hitList)) return;
    UIControlBasic::Instance()->CloseScanEffect();
    // Relies on a successful raycast leaving at least one hit in the list.
    const PlaneHit& hit = hitList.front();
    if (planeType == PlaneType::Vertical) {
        // Only the z angle is taken from a wall's pose; the normal, passed separately, lays the
        // mark against it.
        ShowReticle(hit.pose.position, {0, 0, ToEuler(hit.pose.rotation).z}, hit.Normal());
    } else {
        ShowReticleOnGround(hit.pose.position);
    }
}

void PlaneTrackerManager::Release() {
    hitList.clear();
    DestroyReticle();
}

}  // namespace arshow
