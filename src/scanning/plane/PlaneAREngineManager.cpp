/*
 * Connects the vendor engine's session to the reticle. Session states go on to the Commander, new
 * planes get a visual each frame, and while the engine tracks and placing is still allowed, a hit
 * test at the middle of the screen yields the anchor that the reticle follows.
 */
#include "scanning/plane/PlaneAREngineManager.h"

#include "ar/PlaneVisual.h"
#include "render/Graphics.h"
#include "scanning/plane/PlaneUIControl.h"
#include "scene/Catalog.h"

namespace arshow {

void PlaneAREngineManager::Awake() {
    PlaneTrackManagerBasic::Awake();
    planePrefabs = LoadBuiltIn<Template>("templates/PlaneVisual.json");
    engine = Get<VendorEngine>();
    session = Get<Common::SessionComponent>();
    session->stateChanged.Listen(this, [this](auto state) { StateChanged(state); });
}

void PlaneAREngineManager::StateChanged(Common::ARSessionState state) {
    // Several delayed quits can be pending at once, and each raises Unsupported; forgetting the
    // event here lets only the first through.
    if (state == Common::ARSessionState::Unsupported) session->stateChanged.Forget(this);
    ReportOutcome(state);
}

void PlaneAREngineManager::Start() {
    PlaneTrackManagerBasic::Start();
    // Must come before Init(), which may connect at once: this writes the plane finding into the
    // configuration that the session is created with.
    SetValue(scanInfo);
    Graphics::Get().resized.Listen(this, [this](Size screen) { engine->SetDisplayGeometry(screen); });
    session->Init();
    PlaneUIControl::Instance()->OpenScanEffect();
}

void PlaneAREngineManager::SetValue(const JsonObject& j) {
    if (!j) return;
    const auto track = j.As<PlaneTrack>("scanInfo");
    ChooseSurface(track, session->Config.planeFinding);
    LoadReticle(track);
}

void PlaneAREngineManager::Update() {
    _DrawPlane();
    if (engine->IsTracking() && allowShowTarget) _DrawARLogo(ScreenMiddle());
}

void PlaneAREngineManager::_DrawPlane() {
    newPlanes = engine->TakeNewPlanes();
    for (const int plane : newPlanes) {
        planeGameObjects.emplace_back(planePrefabs->Instantiate(Self()))->Get<PlaneVisual>()->Show(plane);
    }
}

std::optional<PlaneHit> PlaneAREngineManager::ChooseHit(Vector2 point) const {
    const std::vector<PlaneHit> hits = engine->HitTest(point);
    engine->LogDebug(fmt::format("_DrawARLogo hitResults count {}", hits.size()));
    for (const PlaneHit& hit : hits) {
        engine->LogDebug(fmt::format("_DrawARLogo GetTrackable {}", hit.plane));
        // The first hit inside a plane's outline wins; with hits outside, inside, inside, the
        // second is returned.
        if (hit.insidePolygon) return hit;
    }
    engine->LogDebug("_DrawARLogo can't hit!");
    return {};
}

void PlaneAREngineManager::_DrawARLogo(Vector2 point) {
    const std::optional<PlaneHit> hit = ChooseHit(point);
    if (!hit) return;
    // Each frame with a hit makes a new anchor, so the previous one is detached before the list is
    // overwritten.
    for (const auto& anchor : addedAnchors) anchor->Detach();
    addedAnchors = {Make<Anchor>(*hit)};
    PlaneUIControl::Instance()->CloseScanEffect();
    if (!planeTarget) return;

    // The follower lays the reticle flat even on a wall, so that the show stands upright there.
    planeTarget->Get<AnchorFollower>()->Follow(addedAnchors.front());
    // Read after Follow(), so that the pose passed on is the anchor's; the normal serves only to
    // lay the mark.
    cameraEuler = planeTarget->EulerAngles();
    ShowReticle(planeTarget->Position(), cameraEuler, hit->Normal());
}

void PlaneAREngineManager::Release() {
    for (const auto& visual : std::exchange(planeGameObjects, {})) visual->Destroy();
    DestroyReticle();
}

}  // namespace arshow
