#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/Picture.h"
#include "core/Service.h"

namespace arshow {

struct DeviceAbilities {
    bool camera = false;
    bool motion = false;
    bool planes = false;
};

/// A flat surface that the device has seen, in the space of its motion.
struct DevicePlane {
    int id = 0;
    /// Its y axis is the normal, toward the side it was seen from. On a wall, z points up.
    Pose pose;
    /// A convex outline: x and z in the pose's space.
    std::vector<Vector2> polygon;
};

/// What the device knows at the moment of one camera picture.
struct DeviceFrame {
    CameraPicture camera;
    /// The camera's pose relative to where tracking started (level, facing forward).
    std::optional<Pose> motion;
    std::vector<DevicePlane> planes;
};

/// The origin of a device's motion, given the camera's pose when tracking starts.
inline Pose TrackingOrigin(const Pose& camera) {
    return {camera.position, AngleAxis(ToEuler(camera.rotation).y, kUp)};
}

enum class LocationStatus { Stopped, Initializing, Running, Failed };

/// WGS-84 degrees and metres.
struct LocationFix {
    double latitude = 0;
    double longitude = 0;
    float altitude = 0;
    float horizontalAccuracy = 0;
    double timestamp = 0;
};

/// Vectors are in the camera's space.
struct Orientation {
    /// The bearing of the camera's forward direction, clockwise from magnetic north.
    float magneticHeading = 0;
    Vector3 magneticField;
    Vector3 gravity;
    Quaternion attitude;
};

/// What the AR service of the device's vendor answers.
enum class VendorService {
    Ready,
    /// Installed once it has been asked for.
    Installable,
    InstallTimesOut,
    InstallDeclined,
    DeviceNotCompatible,
    SystemNotCompatible,
    /// The installer is content, and making a session fails.
    SessionNotCompatible,
    TooOld,
    NotInstalled,
    ConfigNotSupported,
};
inline auto EnumNames(VendorService) {
    return std::array{"Ready",
                      "Installable",
                      "InstallTimesOut",
                      "InstallDeclined",
                      "DeviceNotCompatible",
                      "SystemNotCompatible",
                      "SessionNotCompatible",
                      "TooOld",
                      "NotInstalled",
                      "ConfigNotSupported"};
}

/// What a phone supplies. The host makes one before the player and keeps it until the player is gone. What is
/// not overridden is an ability that the device lacks.
class Device : public Service<Device> {
public:
    virtual ~Device() = default;

    virtual DeviceAbilities Abilities() const = 0;

    /// Opens the camera and starts tracking afresh.
    virtual void StartCamera() = 0;
    virtual void StopCamera() = 0;
    /// Once a frame.
    virtual void Step(float seconds) = 0;
    /// The latest; null while the camera is closed or has given no picture yet.
    virtual const DeviceFrame* Frame() const = 0;

    virtual bool HasCameraPermission() const { return true; }
    /// Asks the user, and tells whether the permission is granted then.
    virtual bool RequestCameraPermission() { return HasCameraPermission(); }

    virtual VendorService VendorServiceState() const { return VendorService::DeviceNotCompatible; }
    virtual void RequestVendorInstall() {}

    virtual bool IsLocationAllowed() const { return false; }
    virtual void StartLocation() {}
    virtual void StopLocation() {}
    virtual LocationStatus LocationState() const { return LocationStatus::Stopped; }
    virtual LocationFix LastFix() const { return {}; }

    /// Switches the compass and the gyroscope, which read as zero while they are off.
    virtual void SetOrientationEnabled(bool /*enabled*/) {}
    virtual Orientation CurrentOrientation() const { return {}; }

    virtual void Vibrate() {}
};

}  // namespace arshow
