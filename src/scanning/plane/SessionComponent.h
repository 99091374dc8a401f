#pragma once

#include "ar/PlaneSession.h"
#include "ar/VendorEngine.h"

namespace arshow::Common {

/// The engine goes through the same states as the standard session.
using arshow::ARSessionState;

/// The reason shown when the engine's installer fails, and when connecting to it fails. A reason without a
/// text of its own gets a general one.
const char* InstallFailureText(VendorFailure::Reason reason);
const char* ConnectFailureText(VendorFailure::Reason reason);

/// Drives the vendor's AR engine on its object: has it installed, asks for the camera, connects, and pauses
/// and resumes it with the application. When anything fails it shows the reason with a "Quit" button, and
/// half a second later reports the session as unsupported.
class SessionComponent final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Checks the installation and connects for the first time.
    void Init();

    /// To be set before Init().
    VendorConfig Config;
    /// The configuration's mask option, as the latest Init() found it.
    static inline bool isEnableMask = false;
    /// Raises SessionInitializing, SessionTracking and Unsupported.
    Event<ARSessionState> stateChanged;

protected:
    void Awake() override;
    void Update() override;

private:
    void _Connect();
    void _ConnectToService();
    void _AppQuitOnEscape();
    void _DoQuit() { SetState(ARSessionState::Unsupported); }
    void SetState(ARSessionState state) { stateChanged.Raise(state); }
    void OnPauseChanged(bool paused);
    void OnQuitting();

    /// Notes a refused camera in the engine's log, too.
    void FailToConnect(const VendorFailure& failure);
    /// Tells the host why, shows it, and ends the session soon.
    void Fail(std::string reason);
    void QuitSoon();

    Ref<VendorEngine> engine;
    /// Empty until something fails.
    std::string errorMessage;
    bool isFirstConnect = true;
    bool isSessionCreated = false;
    bool isErrorHappendWhenInit = false;
    bool installRequested = false;
    bool awaitsTracking = false;
};

}  // namespace arshow::Common
