/*
 * Waits for the tracking session's verdict and passes it to the Commander. Awake() takes the scan
 * settings from the command, and Start() listens to the session if there is one. Release() stops
 * the session before the objects go.
 */
#include "scanning/ScanManagerBasic.h"

#include <utility>

#include "ar/ArSession.h"
#include "bridge/Commander.h"
#include "ui/DebugText.h"
#include "ui/LightControl.h"

namespace arshow {

void ScanManagerBasic::Awake() {
    ScanStage::Awake();
    scanInfo = CurrentCommand().scanInfo;
}

void ScanManagerBasic::Start() {
    Session = Find<ArSession>();
    if (Session) Session->stateChanged.Listen(this, [this](SessionState state) { OnSessionState(state); });
    HideMaskPlane();
    if (Commander::Instance() && CurrentCommand().addLight) LightAddToCamera::Instance()->Add();
}

void ScanManagerBasic::OnSessionState(SessionState state) {
    if (state != SessionState::Broken && state != SessionState::Running) return;
    // Only the first verdict counts: a session that runs and breaks later is not reported from
    // here.
    Session->stateChanged.Forget(this);
    if (state == SessionState::Broken) return Commander::Instance()->ARBroken();
    ReportRunning();
    DebugText::Log(Session->ChosenSource()->Name());
}

void ScanManagerBasic::ReportRunning() {
    Commander::Instance()->SetArLoadCompleted();
    Commander::Instance()->LoadCompleted();
}

void ScanManagerBasic::Release() {
    if (Session) Session->Stop();
    Self()->Destroy();
    // The list is emptied first, so nothing that a target's end sets off can change what this loop
    // walks over.
    for (const auto& target : std::exchange(targetList, {})) {
        if (target) target->Destroy();
    }
}

}  // namespace arshow
