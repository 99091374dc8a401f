#pragma once

#include <map>
#include <mutex>

#include "device/Device.h"

namespace arshow {

/// A device whose camera and sensors are the host's, which feeds their readings from any thread.
class FedDevice final : public Device {
public:
    struct Offer {
        DeviceAbilities abilities{.camera = true};
        bool vendorEngine = false;
        bool location = false;
    };

    /// What the player has switched on, so that the host runs no sensor for nothing.
    struct Needs {
        bool camera = false;
        bool location = false;
        bool compass = false;
        bool vibration = false;
    };

    void FeedOffer(const Offer& offer);
    /// Poses are in the host's own level space.
    void FeedCamera(Picture picture, const Intrinsics& intrinsics, const std::optional<Pose>& pose);
    /// A plane without an outline is forgotten.
    void FeedPlane(DevicePlane plane);
    void FeedLocation(const LocationFix& fix);
    void FeedOrientation(const Orientation& orientation);

    /// A vibration is asked for once.
    Needs TakeNeeds();

    DeviceAbilities Abilities() const override { return Fed().offer.abilities; }
    void StartCamera() override;
    void StopCamera() override;
    void Step(float seconds) override;
    const DeviceFrame* Frame() const override { return frame ? &*frame : nullptr; }
    bool HasCameraPermission() const override { return Abilities().camera; }
    VendorService VendorServiceState() const override;

    bool IsLocationAllowed() const override { return Fed().offer.location; }
    void StartLocation() override { needs.location = true; }
    void StopLocation() override;
    LocationStatus LocationState() const override;
    LocationFix LastFix() const override { return Fed().fix.value_or(LocationFix()); }

    void SetOrientationEnabled(bool enabled) override { needs.compass = enabled; }
    Orientation CurrentOrientation() const override {
        return needs.compass ? Fed().orientation : Orientation();
    }
    void Vibrate() override { needs.vibration = true; }

private:
    struct Readings {
        Offer offer;
        std::optional<LocationFix> fix;
        Orientation orientation;
    };

    Readings Fed() const;

    /// Guards what the host has fed.
    mutable std::mutex mutex;
    Readings readings;
    std::optional<DeviceFrame> nextFrame;
    std::map<int, DevicePlane> planes;

    Needs needs;
    std::optional<DeviceFrame> frame;
    /// From the host's space into that in which tracking started.
    std::optional<Pose> toMotion;
};

}  // namespace arshow
