/*
 * Waits until the session is running or broken, then sends the host the frame sources with their
 * availability. Awake() sets the tracker's map store from the record, and Start() begins
 * listening. The answer goes out before CheckRelease() is called.
 */
#include "scanning/block/TryTrack.h"

#include "bridge/Commander.h"
#include "bridge/LibraryBridge.h"
#include "scanning/block/MegaTrackerManager.h"

namespace arshow {

void TryTrack::Awake() {
    session = Get<ArSession>();
    tracker = Self()->GetBelow<BlockLocalizer>();
    scanInfo = CurrentCommand().scanInfo;
    // This scene has no back button, so the check has to answer even when the record cannot be read.
    Guarded([&] { SetValue(scanInfo); });
}

void TryTrack::SetValue(const JsonObject& j) {
    if (!j) return;
    const auto track = j.As<MegaTrack>("scanInfo");
    tracker->store = track.Store(track.serverAddress);
}

void TryTrack::Start() {
    session->stateChanged.Listen(this, [this](SessionState state) { OnSessionState(state); });
}

void TryTrack::OnSessionState(SessionState state) {
    if (state != SessionState::Broken && state != SessionState::Running) return;
    // Starting from a fresh result leaves ARType at "None" when the session is broken.
    returnValue = {};
    if (state == SessionState::Running) returnValue.ARType = session->ChosenSource()->Name();
    // A source is listed whatever its availability, which is sent as the name of its enum value.
    for (const auto& [source, availability] : session->AvailabilityReport()) {
        const FrameSource& candidate = *source;
        returnValue.Reports.push_back({fmt::format("{} ({})", candidate.Name(), TypeName(typeid(candidate))),
                                       EnumNames(availability)[static_cast<int>(availability)]});
    }
    LibraryBridge::CheckDevice(ToJson(returnValue));
    Commander::Instance()->CheckRelease();
}

}  // namespace arshow
