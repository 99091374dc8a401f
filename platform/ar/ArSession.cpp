/*
 * Runs a camera session as a state machine that Advance() drives. The first call after the start
 * reports on the frame sources, picks one and opens the camera; later calls hand each new picture
 * to the trackers. The picture is shown and the camera moved before the trackers announce, so
 * listeners meet a scene that fits the picture.
 */
#include "ar/ArSession.h"

#include "ar/Planes.h"

namespace arshow {

void MotionFrameSource::Fields(FieldList& fields) {
    FrameSource::Fields(fields);
    fields.Add("needsPlanes", needsPlanes);
}

bool MotionFrameSource::IsOfferedBy(const DeviceAbilities& device) const {
    return device.camera && device.motion && (device.planes || !needsPlanes);
}

std::vector<Vector3> MotionFrameSource::HitTestHorizontalPlane(Vector2 viewPoint) const {
    const Ref<Camera> camera = Camera::Main();
    std::vector<PlaneHit> hits;
    // The point is scaled from fractions to view units: (0.5, 0.25) in a view of 1920 by 1080
    // becomes (960, 270).
    CastAtPlanes(camera->ScreenRay(viewPoint * Vector2(camera->ViewSize())), PlaneFinding::Horizontal, hits);
    std::vector<Vector3> points;
    points.reserve(hits.size());
    for (const PlaneHit& hit : hits) points.push_back(hit.pose.position);
    return points;
}

void ArSession::Stop() {
    stopped = true;
    // Set directly rather than through Become(), so that stopping raises no event.
    state = SessionState::None;
    CloseCamera();
}

void ArSession::Advance() {
    if (!started || stopped) return;
    if (state == SessionState::None) return Assemble();
    if (const DeviceFrame* frame = NewFrame()) Track(*frame);
}

void ArSession::Assemble() {
    Become(SessionState::Assembling);
    ChooseSource();
    if (!chosen) return Become(SessionState::Broken);
    Become(SessionState::Assembled);
    // A listener to Assembled may have stopped the session, and a camera opened after that would
    // stay open.
    if (!stopped) Become(OpenCamera() ? SessionState::Ready : SessionState::Broken);
}

void ArSession::ChooseSource() {
    const DeviceAbilities abilities =
        ObtainCameraPermission() ? Device::Get().Abilities() : DeviceAbilities();
    for (const Ref<FrameSource>& source : Self()->FindAllBelow<FrameSource>(Among::All)) {
        Availability availability = Availability::Available;
        // The order of the tests decides the report: a source that the device cannot offer reads
        // Unavailable even when an earlier one has been chosen.
        if (!source->IsLive()) {
            availability = Availability::Disabled;
        } else if (!source->IsOfferedBy(abilities)) {
            availability = Availability::Unavailable;
        } else if (chosen) {
            availability = Availability::NotSelected;
        } else {
            chosen = source;
        }
        report.push_back({source, availability});
    }
}

void ArSession::Track(const DeviceFrame& frame) {
    // With any other source the device's motion is withheld, even if the frame has it, so the
    // trackers alone move the camera.
    const std::optional<Pose> motion = chosen.As<MotionFrameSource>() ? frame.motion : std::nullopt;
    std::vector<Ref<FrameTracker>> trackers = Self()->FindAllBelow<FrameTracker>();
    std::erase_if(trackers, [](const auto& tracker) { return !tracker->IsLive(); });

    std::optional<Pose> tracked;
    for (const Ref<FrameTracker>& tracker : trackers) {
        Guarded([&] {
            const std::optional<Pose> pose = tracker->Track(frame.camera, motion);
            // The first pose in tracker order wins, but the later trackers still look at the
            // picture, since they need it for their own announcements.
            if (!tracked) tracked = pose;
        });
    }
    Show(frame.camera, tracked ? tracked : motion);

    // A listener may stop the session, and the frame goes with the camera.
    Become(SessionState::Running);
    for (const Ref<FrameTracker>& tracker : trackers) {
        if (!stopped) Guarded([&] { tracker->Announce(); });
    }
}

void ArSession::Become(SessionState next) {
    if (stopped || state == next) return;
    state = next;
    stateChanged.Raise(next);
}

}  // namespace arshow
