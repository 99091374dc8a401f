/*
 * Simulates a phone inside a room that is described by a plan. Whoever carries the phone sets its
 * pose, and each step advances a clock, refreshes the location and, while the camera is open,
 * brings the frame up to date. Opening the camera fixes the origin of the motion, and poses and
 * planes are reported relative to it. Permissions and the vendor's service are kept in the plan
 * itself, so answers given during a run change it.
 */
#include "device/Room.h"

#include <algorithm>

#include "device/room/Geography.h"
#include "device/room/Scenery.h"
#include "render/Graphics.h"

namespace arshow {
namespace {

constexpr float kWallClearance = 0.05f;
constexpr double kSecondsToFirstFix = 0.2;

// Keeps the shape and brings the longer side to between 640 and 1280: a screen of 2400 by 1080
// gives 1280 by 576, one of 320 by 240 gives 640 by 480.
Size PictureSizeFor(Size screen) {
    const int longSide = std::max(screen.x, screen.y);
    const float factor = static_cast<float>(std::clamp(longSide, 640, 1280)) / longSide;
    return glm::max(Size(glm::round(Vector2(screen) * factor)), 1);
}

}  // namespace

Room::Room(float horizontalFieldOfView) : Room(RoomPlan(), horizontalFieldOfView) {}

Room::Room(const std::string& file, float horizontalFieldOfView)
    : Room(ReadRoomFile(file), horizontalFieldOfView) {}

Room::Room(RoomPlan given, float horizontalFieldOfView)
    : plan(std::move(given)), fieldOfView(horizontalFieldOfView), scenery(std::make_unique<Scenery>(plan)) {
    // Only the scenery draws the posters, and it lets go of their pictures once the graphics card has them.
    plan.posters.clear();
    Carry({plan.start.at, LookRotation(plan.start.look - plan.start.at)});
}

Room::~Room() = default;

void Room::Carry(const Pose& pose) {
    // The floor is at height 0 and the room is centred on it, so in a room 3 high the camera stays
    // between 0.05 and 2.95.
    const Bounds inside{kUp * plan.size.y / 2.0f, plan.size / 2.0f - kWallClearance};
    carried = {glm::clamp(pose.position, inside.Min(), inside.Max()), pose.rotation};
}

DeviceAbilities Room::Abilities() const {
    const DeviceSettings& device = plan.device;
    const bool motion = device.camera && device.motion;
    return {.camera = device.camera, .motion = motion, .planes = motion && device.planes};
}

void Room::StartCamera() {
    if (!Abilities().camera || !HasCameraPermission()) return;
    take = Take{.toMotion = TrackingOrigin(carried).Inverse(), .planes = SeenPlanes(plan.size)};
    CameraPermission& permission = plan.device.cameraPermission;
    // A one-time permission is used up here. The take just begun goes on, since stepping does not
    // ask again, but the next start does nothing.
    if (permission == CameraPermission::OneTime) permission = CameraPermission::Refused;
}

void Room::Step(float seconds) {
    clock += seconds;
    if (LocationState() == LocationStatus::Running) {
        lastFix = FixAt(plan.location, carried.position);
        lastFix.timestamp = clock;
    }
    if (!take) return;

    const Size size = PictureSizeFor(ScreenSize());
    const std::optional<Pose>& before = take->drawnFrom;
    // Right after the camera opens there is no earlier pose, so the first step always draws.
    const bool still = before && before->position == carried.position && before->rotation == carried.rotation;
    if (!still || size != take->frame.camera.intrinsics.size) {
        Look(*take, Intrinsics::FromFieldOfView(size, fieldOfView));
    }
    // The index goes up on each step, even when the picture is the one from before.
    take->frame.camera.index = take->pictures++;
}

void Room::Look(Take& shot, const Intrinsics& intrinsics) {
    DeviceFrame& frame = shot.frame;
    frame.camera.picture = std::make_shared<const Picture>(scenery->Photograph(carried, intrinsics));
    frame.camera.intrinsics = intrinsics;
    shot.drawnFrom = carried;
    if (Abilities().motion) frame.motion = shot.toMotion * carried;
    if (Abilities().planes) {
        shot.planes.Look(carried, intrinsics);
        frame.planes = shot.planes.Report(shot.toMotion);
    }
}

const DeviceFrame* Room::Frame() const { return take && take->pictures > 0 ? &take->frame : nullptr; }

bool Room::HasCameraPermission() const {
    const CameraPermission permission = plan.device.cameraPermission;
    return permission == CameraPermission::Granted || permission == CameraPermission::OneTime;
}

bool Room::RequestCameraPermission() {
    CameraPermission& permission = plan.device.cameraPermission;
    if (permission == CameraPermission::OnRequest) permission = CameraPermission::Granted;
    return permission != CameraPermission::Refused;
}

void Room::RequestVendorInstall() {
    VendorService& service = plan.device.vendorEngine;
    if (service == VendorService::Installable) service = VendorService::Ready;
}

void Room::StartLocation() {
    // A second start while locating does not begin the wait again.
    if (IsLocationAllowed() && !locatingSince) locatingSince = clock;
}

LocationStatus Room::LocationState() const {
    if (!locatingSince) return LocationStatus::Stopped;
    const LocationService service = plan.device.location;
    // Started at 5.0 seconds, it is still initializing at 5.1 and running at 5.25. A service that
    // fails also waits this long first, and one that times out stays here until it is stopped.
    if (service == LocationService::TimesOut || clock - *locatingSince < kSecondsToFirstFix) {
        return LocationStatus::Initializing;
    }
    return service == LocationService::Fails ? LocationStatus::Failed : LocationStatus::Running;
}

Orientation Room::CurrentOrientation() const {
    if (!orientationEnabled || !plan.device.compass) return {};
    return OrientationAt(plan.location, carried.rotation);
}

}  // namespace arshow
