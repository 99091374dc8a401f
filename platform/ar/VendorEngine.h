#pragma once

#include "ar/CameraSession.h"
#include "ar/Planes.h"
#include "core/Error.h"

namespace arshow {

/// What the vendor's engine throws when it cannot go on.
class VendorFailure final : public Error {
public:
    enum class Reason {
        ConnectionTimedOut,
        DeviceNotCompatible,
        SystemNotCompatible,
        InstallDeclined,
        CameraDenied,
        TooOld,
        NotInstalled,
        ConfigNotSupported,
    };

    explicit VendorFailure(Reason reason) : Error("The vendor's AR engine failed"), reason(reason) {}

    Reason reason;
};

struct VendorConfig {
    PlaneFinding planeFinding = PlaneFinding::Horizontal;
    bool enableMask = false;

    void Fields(RecordFields& fields) {
        fields.Add("planeFinding", planeFinding).Add("enableMask", enableMask);
    }
};

/// The AR engine of the device's vendor. Unlike the other sessions it does nothing by itself: its user has it
/// installed, creates, configures and resumes its session, and pumps its callbacks.
class VendorEngine final : public CameraSession {
public:
    void Fields(FieldList& fields) override;

    /// Tells whether the engine's service is installed. If it is not and the user wishes it, an installer
    /// takes over, and the application is resumed when that is done. Throws a VendorFailure.
    bool CheckInstall(bool userWishesInstall);

    bool HasPermission(std::string_view permission) const;
    /// The answer waits for RunCallbacks().
    void RequestPermission(std::string_view permission, std::function<void(bool granted)> answer);
    void RunCallbacks();

    // The session. The first three throw a VendorFailure.

    void CreateSession();
    void Configure(const VendorConfig& config);
    /// Does nothing without a session.
    void Resume();
    /// Keeps the camera, so that the world is still the same on resuming.
    void Pause() { running = false; }
    void Stop();
    /// The size of the screen that hit tests take their points from.
    void SetDisplayGeometry(Size size) { display = size; }

    void Advance() override;
    bool IsTracking() const { return running && hasMotion; }
    /// The ids of the planes found since the last call. Valid until the next.
    std::span<const int> TakeNewPlanes() { return newPlanes.Take(finding); }
    /// Nearest first; those outside their plane's outline too.
    std::vector<PlaneHit> HitTest(Vector2 screenPoint) const;

    // The engine's own log. Its errors are warnings to the application.

    void LogDebug(std::string message) const;
    void LogFault(std::string message) const { Log(LogKind::Warning, std::move(message)); }

    /// Whether debug lines are written; there are several in every frame.
    bool verbose = false;

private:
    std::vector<Action> callbacks;
    bool created = false;
    bool running = false;
    bool hasMotion = false;
    PlaneFinding finding = PlaneFinding::Horizontal;
    Size display{1, 1};
    NewPlanes newPlanes;
};

/// The one permission that the device knows.
inline constexpr std::string_view kCameraPermission = "android.permission.CAMERA";

}  // namespace arshow
