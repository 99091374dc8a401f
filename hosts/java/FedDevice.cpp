/*
 * Passes what the host feeds from its threads to the thread that steps the player. Readings,
 * planes and the next frame wait behind the mutex; needs, frame and toMotion are used without it,
 * so they belong to the stepping thread alone. Step takes the waiting frame and moves its poses
 * from the host's space into the one where tracking started.
 */
#include "java/FedDevice.h"

#include <utility>

namespace arshow {

void FedDevice::FeedOffer(const Offer& offer) {
    const std::lock_guard lock(mutex);
    readings.offer = offer;
}

void FedDevice::FeedCamera(Picture picture, const Intrinsics& intrinsics, const std::optional<Pose>& pose) {
    DeviceFrame fed{.camera = {std::make_shared<const Picture>(std::move(picture)), intrinsics},
                    .motion = pose};
    const std::lock_guard lock(mutex);
    for (const auto& [id, plane] : planes) fed.planes.push_back(plane);
    // A frame that Step has not taken yet is replaced, so of two pictures fed between steps only
    // the later is seen.
    nextFrame = std::move(fed);
}

void FedDevice::FeedPlane(DevicePlane plane) {
    const std::lock_guard lock(mutex);
    // emplace would keep an old plane with the same id, so that one has to go first.
    planes.erase(plane.id);
    if (!plane.polygon.empty()) planes.emplace(plane.id, std::move(plane));
}

void FedDevice::FeedLocation(const LocationFix& fix) {
    const std::lock_guard lock(mutex);
    readings.fix = fix;
}

void FedDevice::FeedOrientation(const Orientation& orientation) {
    const std::lock_guard lock(mutex);
    readings.orientation = orientation;
}

FedDevice::Readings FedDevice::Fed() const {
    const std::lock_guard lock(mutex);
    return readings;
}

FedDevice::Needs FedDevice::TakeNeeds() {
    const Needs taken = needs;
    needs.vibration = false;
    return taken;
}

void FedDevice::StartCamera() {
    StopCamera();
    needs.camera = true;
}

void FedDevice::StopCamera() {
    needs.camera = false;
    frame.reset();
    toMotion.reset();
}

void FedDevice::Step(float /*seconds*/) {
    std::unique_lock lock(mutex);
    // Taken even while the camera is off, so that no old picture waits for the next StartCamera.
    std::optional<DeviceFrame> fed = std::exchange(nextFrame, {});
    lock.unlock();
    if (!fed || !needs.camera) return;

    fed->camera.index = frame ? frame->camera.index + 1 : 0;
    // The first pose after StartCamera sets the origin, and later poses are relative to it.
    if (fed->motion && !toMotion) toMotion = TrackingOrigin(*fed->motion).Inverse();
    if (fed->motion) fed->motion = *toMotion * *fed->motion;
    if (toMotion) {
        for (DevicePlane& plane : fed->planes) plane.pose = *toMotion * plane.pose;
    } else {
        // Without any pose so far, the planes have no place in the player's space.
        fed->planes.clear();
    }
    frame = std::move(fed);
}

VendorService FedDevice::VendorServiceState() const {
    return Fed().offer.vendorEngine ? VendorService::Ready : VendorService::DeviceNotCompatible;
}

void FedDevice::StopLocation() {
    needs.location = false;
    const std::lock_guard lock(mutex);
    readings.fix.reset();  // The next task may be somewhere else.
}

LocationStatus FedDevice::LocationState() const {
    if (!needs.location) return LocationStatus::Stopped;
    if (!IsLocationAllowed()) return LocationStatus::Failed;
    return Fed().fix ? LocationStatus::Running : LocationStatus::Initializing;
}

}  // namespace arshow
