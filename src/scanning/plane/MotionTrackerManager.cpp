/*
 * Each frame, a hit test on the estimated ground moves a collider plane, and a ray through the
 * middle of the screen then puts the reticle where it meets a collider. The reticle is a child of
 * that plane, so hiding the plane when placing ends hides both.
 */
#include "scanning/plane/MotionTrackerManager.h"

#include "bridge/Commander.h"
#include "common/Screen.h"
#include "physics/Physics.h"
#include "scanning/plane/PlaneUIControl.h"

namespace arshow {
namespace {

/// Where in the view the ground is looked for.
const Vector2 kGroundViewPoint{0.5f, 0.333f};
/// By how many metres the estimate of the ground may drift before the plane follows it.
constexpr double kHeightTolerance = 0.15;

}  // namespace

void MotionTrackerManager::Awake() {
    PlaneTrackManagerBasic::Awake();
    motionTracker = Self()->GetBelow<MotionFrameSource>();
    plane = Child("Plane");
}

void MotionTrackerManager::Start() {
    PlaneTrackManagerBasic::Start();
    SetValue(scanInfo);
    PlaneUIControl::Instance()->SetGroundTip();
    PlaneUIControl::Instance()->OpenScanEffect();
}

void MotionTrackerManager::SetValue(const JsonObject& j) {
    if (!j) return;
    const auto track = j.As<PlaneTrack>("scanInfo");
    // The hit test below finds horizontal surfaces only, so a wall is reported as broken and no
    // reticle is loaded.
    if (track.Type() == PlaneType::Vertical) return Commander::Instance()->ARBroken();
    LoadReticle(track);
}

void MotionTrackerManager::EndPlacing() {
    HidePlane();
    PlaneTrackManagerBasic::EndPlacing();
}

void MotionTrackerManager::Update() {
    if (!allowShowTarget) return;
    const std::vector<Vector3> ground = motionTracker->HitTestHorizontalPlane(kGroundViewPoint);
    if (!ground.empty()) KeepPlaneAt(ground.front());
    // A frame without a ground hit keeps the earlier plane, and the ray can still meet it.
    if (!plane->IsActive()) return;

    const auto hit =
        Physics::Get().Raycast(Camera::Main()->ScreenRay(ScreenMiddle()), {.layers = kAllLayers});
    if (!hit) return;
    PlaneUIControl::Instance()->CloseScanEffect();
    ShowReticleOnGround(hit->point);
}

void MotionTrackerManager::KeepPlaneAt(Vector3 ground) {
    const Vector3 at = plane->Position();
    // With the plane at height 0 and on the screen, ground at 0.1 leaves it alone and ground at
    // 0.2 moves it.
    if (plane->IsActive() && ProjectsOntoScreen(at) && std::abs(at.y - ground.y) <= kHeightTolerance) return;
    plane->SetActive(true);
    plane->SetPosition(ground);
    plane->SetLocalScale(Vector3(glm::distance(Camera::Main()->Self()->Position(), ground)));
}

}  // namespace arshow
