/*
 * Steps the platform's standard session: the first step after the start opens the camera, and
 * later ones show each new picture and tell whether the device knows its motion. Beside it, a
 * finder gives newly seen planes their visuals, and a raycaster casts at the kinds of plane that
 * its finder wants.
 */
#include "ar/PlaneSession.h"

#include "ar/PlaneVisual.h"

namespace arshow {

void PlaneSession::Advance() {
    if (!started) return;
    if (state == ARSessionState::None) return Open();
    const DeviceFrame* frame = NewFrame();
    if (!frame) return;
    Show(frame->camera, frame->motion);
    Become(frame->motion ? ARSessionState::SessionTracking : ARSessionState::SessionInitializing);
}

void PlaneSession::Open() {
    Become(ARSessionState::CheckingAvailability);
    // Any failure leaves the state other than None, so Advance() does not try to open again.
    if (!DeviceFindsPlanes() || !ObtainCameraPermission()) return Become(ARSessionState::Unsupported);
    Become(ARSessionState::Ready);
    Become(OpenCamera() ? ARSessionState::SessionInitializing : ARSessionState::Unsupported);
}

void PlaneSession::Become(ARSessionState next) {
    if (state == next) return;
    state = next;
    stateChanged.Raise(next);
}

void PlaneFinder::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("finding", finding).Add("visual", visual);
}

void PlaneFinder::Update() {
    // Leaving before Take() keeps the planes new, so a visual that is set later still gets those
    // already seen.
    if (!visual) return;
    for (const int plane : newPlanes.Take(finding))
        visual->Instantiate(Self())->Get<PlaneVisual>()->Show(plane);
}

bool PlaneRaycaster::Raycast(Vector2 screenPoint, std::vector<PlaneHit>& hits) const {
    CastAtPlanes(Camera::Main()->ScreenRay(screenPoint), Get<PlaneFinder>()->finding, hits);
    // The cast treats planes as endless, so hits beyond the outlines are dropped here; the rest
    // keep their order.
    std::erase_if(hits, [](const PlaneHit& hit) { return !hit.insidePolygon; });
    return !hits.empty();
}

}  // namespace arshow
