#pragma once

#include <memory>
#include <string>

#include "device/Device.h"
#include "device/room/RoomPlan.h"
#include "device/room/SeenPlanes.h"

namespace arshow {

class Scenery;

/// A simulated place with a textured floor and walls, and posters, drawn into camera pictures. The pictures
/// have the screen's shape, and one is drawn anew only when the device has moved.
class Room final : public Device {
public:
    /// An empty room.
    explicit Room(float horizontalFieldOfView);
    /// Reads a room file; an error names the file and the key.
    Room(const std::string& file, float horizontalFieldOfView);
    Room(RoomPlan given, float horizontalFieldOfView);
    ~Room() override;

    /// The camera's pose in the room. For whoever carries the device: the player never learns it.
    Pose Carried() const { return carried; }
    /// Keeps within the walls.
    void Carry(const Pose& pose);

    DeviceAbilities Abilities() const override;
    void StartCamera() override;
    void StopCamera() override { take.reset(); }
    void Step(float seconds) override;
    const DeviceFrame* Frame() const override;

    bool HasCameraPermission() const override;
    bool RequestCameraPermission() override;

    VendorService VendorServiceState() const override { return plan.device.vendorEngine; }
    void RequestVendorInstall() override;

    bool IsLocationAllowed() const override { return plan.device.location != LocationService::Off; }
    void StartLocation() override;
    void StopLocation() override { locatingSince.reset(); }
    LocationStatus LocationState() const override;
    LocationFix LastFix() const override { return lastFix; }

    void SetOrientationEnabled(bool enabled) override { orientationEnabled = enabled; }
    Orientation CurrentOrientation() const override;

private:
    /// What lasts from opening the camera to closing it.
    struct Take {
        /// From the room's space into that of the device's motion.
        Pose toMotion;
        SeenPlanes planes;
        std::optional<Pose> drawnFrom;
        DeviceFrame frame;
        int pictures = 0;
    };

    void Look(Take& shot, const Intrinsics& intrinsics);

    RoomPlan plan;
    float fieldOfView;
    std::unique_ptr<Scenery> scenery;
    Pose carried;
    std::optional<Take> take;

    double clock = 0;
    std::optional<double> locatingSince;
    LocationFix lastFix;
    bool orientationEnabled = false;
};

}  // namespace arshow
