/*
 * Takes the vendor engine from the installation check through the camera permission to a running
 * session, and raises a state at each outcome. Init() may stop for the installer, and a return to
 * the application then enters it again. Each failure goes through Fail(), which shows a text and
 * raises Unsupported after a delay. Flags keep the steps from running twice when the application
 * pauses and resumes in between.
 */
#include "scanning/plane/SessionComponent.h"

#include <map>

#include "engine/Application.h"
#include "scanning/FailureScreen.h"
#include "render/Graphics.h"
#include "scene/Catalog.h"
#include "touch/Input.h"

namespace arshow::Common {
namespace {

using Reason = VendorFailure::Reason;

constexpr const char* kNoCameraText = "This app require camera permission";

const std::map<Reason, const char*> kInstallTexts{
    {Reason::ConnectionTimedOut, "Network is not available, retry later!"},
    {Reason::DeviceNotCompatible, "This Device does not support AR!"},
    {Reason::SystemNotCompatible, "This EMUI does not support AR!"},
    {Reason::InstallDeclined, "User decline installation right now, quit"},
};

const std::map<Reason, const char*> kConnectTexts{
    {Reason::CameraDenied, kNoCameraText},
    {Reason::DeviceNotCompatible, "This device does not support AR"},
    {Reason::TooOld, "This AR Engine is too old, please update"},
    {Reason::NotInstalled, "This app depend on AREngine.apk, please install it"},
    {Reason::ConfigNotSupported, "This config is not supported on this device, exit now."},
};

/// For a reason that the engine may give one day, or on some device, and which has no text here.
constexpr const char* kGeneralText = "AR is not available right now, quit";

const char* TextFor(const std::map<Reason, const char*>& texts, Reason reason) {
    // The two maps word the same reason differently, and a reason missing from the one in use gets
    // the general text: TooOld has an entry for connecting but none for installing.
    const auto found = texts.find(reason);
    return found == texts.end() ? kGeneralText : found->second;
}

}  // namespace

const char* InstallFailureText(Reason reason) { return TextFor(kInstallTexts, reason); }
const char* ConnectFailureText(Reason reason) { return TextFor(kConnectTexts, reason); }

void SessionComponent::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("Config", Config);
}

void SessionComponent::Awake() {
    engine = Get<VendorEngine>();
    Application& application = Application::Get();
    application.keepScreenAwake = true;
    application.pauseChanged.Listen(this, [this](bool paused) { OnPauseChanged(paused); });
    application.quitting.Listen(this, [this] { OnQuitting(); });
}

void SessionComponent::Init() {
    try {
        // The argument is true until a call has returned false, and false from then on. Such a
        // call ends Init() without an error and without connecting.
        if (!engine->CheckInstall(!installRequested)) {
            installRequested = true;
            return;
        }
    } catch (const VendorFailure& failure) {
        return Fail(InstallFailureText(failure.reason));
    }
    // Clearing the flag as it is read keeps a second Init(), such as one on a resume while the
    // permission is still being asked for, from connecting again.
    if (std::exchange(isFirstConnect, false)) _Connect();
    isEnableMask = Config.enableMask;
}

void SessionComponent::_Connect() {
    LogInfo("_connect begin");
    if (engine->HasPermission(kCameraPermission)) return _ConnectToService();
    // The connection goes on in the callback, so _Connect() may return before there is a session.
    engine->RequestPermission(kCameraPermission, [this](bool granted) {
        if (granted) return _ConnectToService();
        engine->LogFault("connection failed because a needed permission was rejected.");
        Fail(kNoCameraText);
    });
}

void SessionComponent::_ConnectToService() {
    try {
        engine->CreateSession();
        // Set before Configure() and Resume(), which may still throw: the session exists by then,
        // and a later resume must not go through Init() for it.
        isSessionCreated = true;
        engine->Configure(Config);
        engine->Resume();
    } catch (const VendorFailure& failure) {
        // Remembered so that a return to the application does not resume a session whose setup
        // failed.
        isErrorHappendWhenInit = true;
        return FailToConnect(failure);
    }
    engine->SetDisplayGeometry(ScreenSize());
    // Lets Update() raise SessionTracking once for this connection, in the first frame in which
    // the engine tracks, and not in every frame after it.
    awaitsTracking = true;
    SetState(ARSessionState::SessionInitializing);
}

void SessionComponent::_AppQuitOnEscape() {
    if (Input::Get().IsHeld(Key::Escape)) QuitSoon();
}

void SessionComponent::Update() {
    _AppQuitOnEscape();
    engine->RunCallbacks();
    if (awaitsTracking && engine->IsTracking()) {
        awaitsTracking = false;
        SetState(ARSessionState::SessionTracking);
    }
}

void SessionComponent::OnPauseChanged(bool paused) {
    if (paused) return engine->Pause();
    // No session exists yet if Init() stopped for the installer, so the return to the application
    // is where connecting goes on.
    if (!isSessionCreated) Init();
    if (isErrorHappendWhenInit) return;
    try {
        engine->Resume();
    } catch (const VendorFailure& failure) {
        FailToConnect(failure);
    }
}

void SessionComponent::OnQuitting() {
    engine->Stop();
    // Both flags return to their initial values, so a later Init() would connect anew.
    isFirstConnect = true;
    isSessionCreated = false;
}

void SessionComponent::FailToConnect(const VendorFailure& failure) {
    if (failure.reason == Reason::CameraDenied) engine->LogFault("camera permission is denied");
    Fail(ConnectFailureText(failure.reason));
}

void SessionComponent::Fail(std::string reason) {
    // The host must hear it too, to tell the user what to grant or install; once is enough, though a return
    // to the application tries again.
    if (reason != errorMessage) LogError("The AR engine cannot run: {}", reason);
    // Stored only after the comparison above, which needs the previous message to tell a repeated
    // failure from a new one.
    errorMessage = std::move(reason);
    GetOrAdd<FailureScreen>()->Show(errorMessage);
    QuitSoon();
}

void SessionComponent::QuitSoon() {
    // Nothing is closed here: the delayed call raises Unsupported, and it is for the listener to
    // act on it.
    After(kFailureSeconds, [this] { _DoQuit(); });
}

}  // namespace arshow::Common
