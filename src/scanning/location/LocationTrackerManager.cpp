/*
 * Makes the device's first fix the origin of the show and puts objects at their geographic places
 * around it. `SetOrigin` turns the root to the compass, `PlaceWhenComplete` converts the places to
 * metres, and `ShowWhenPlaced` waits for `isPlaced`, so the command and the fix may come in either
 * order.
 */
#include "scanning/location/LocationTrackerManager.h"

#include "bridge/Commander.h"
#include "scanning/FailureScreen.h"
#include "scanning/location/Geography.h"

namespace arshow {

void LocationTrackerManager::Start() {
    ScanManagerBasic::Start();
    SetValue(scanInfo);
}

void LocationTrackerManager::SetValue(const JsonObject& j) {
    if (!j) return;
    auto track = j.As<LocationTrack>("scanInfo");
    isNeedArrowGuide = track.isNeedArrowGuide;
    LocationShowManager::Instance()->assetName = std::move(track.assetName);
    // Comes last, since showing relies on the names and the arrow setting stored above.
    LocationShowManager::Instance()->Show();
}

void LocationShowManager::Awake() {
    ShowManager::Awake();
    Device::Get().SetOrientationEnabled(true);
}

void LocationShowManager::Start() {
    ShowManager::Start();
    Run(AwaitFix([this](const LocationFix& fix) { SetOrigin(fix); },
                 [this](const std::string& failure) { FailWithoutFix(failure); }));
}

void LocationShowManager::FailWithoutFix(const std::string& failure) {
    LogError("The location mode has no place to start from: {}", failure);
    ScanManagerBasic::Instance()->GetOrAdd<FailureScreen>()->Show("Unable to determine device location");
    // The delay leaves the failure screen up for a while before `ARBroken`.
    After(kFailureSeconds, [] { Commander::Instance()->ARBroken(); });
}

void LocationShowManager::OnDestroy() {
    Device::Get().SetOrientationEnabled(false);
    Device::Get().StopLocation();
}

void LocationShowManager::SetOrigin(const LocationFix& fix) {
    // Commands give their places in GCJ-02, so the fix is brought there before the two are
    // subtracted.
    const auto [latitude, longitude] = GpsUtil::Gps84ToGcj02(fix.latitude, fix.longitude);
    zeroLatitude = static_cast<float>(latitude);
    zeroLongitude = static_cast<float>(longitude);

    // The compass tells where the camera faces now, and the user may have turned while waiting for the fix.
    const float facing = Camera::Main()->Self()->EulerAngles().y;
    // Makes the root's z axis point north: a camera yaw of 30 with a heading of 90 gives -60,
    // which is 90 degrees to the camera's left.
    Self()->SetEulerAngles({0, facing - Device::Get().CurrentOrientation().magneticHeading, 0});
    Run(PlaceWhenComplete());
}

Routine LocationShowManager::PlaceWhenComplete() {
    co_await Until([&] { return IsCreateCompleted(); });
    co_await NextFrame();  // The last object gets its settings, and starts, after it has completed the show.
    for (const auto& object : GetAllObjects()) {
        // Degrees are overwritten with metres, so this may run only once per object.
        if (!object->isFollowDevice) object->initPos = CalculateDistanceComponents(object->initPos);
    }
    // Set after the loop, so that nothing is shown while its place is still in degrees.
    isPlaced = true;
}

Routine LocationShowManager::ShowWhenPlaced() {
    co_await Until([&] { return isPlaced; });
    for (const std::string& name : assetName) {
        const auto object = GetObject(name);
        // Names that the show does not have are passed over.
        if (!object) continue;
        object->Show({}, true, [object] { object->ShowOwnTips(); });
        if (LocationTrackerManager::Instance()->isNeedArrowGuide)
            LocationUIControl::Instance()->CreateArrow(object->Self());
    }
}

Vector3 LocationShowManager::CalculateDistanceComponents(Vector3 v) const {
    // z holds the latitude and x the longitude. From 30 N, 120 E, a place at (120.01, 5, 30.01)
    // comes to about (964, 5, 1113); the height is kept.
    const auto [north, east] = OffsetBetween({zeroLatitude, zeroLongitude}, {v.z, v.x});
    return {east, v.y, north};
}

}  // namespace arshow
