/*
 * Places an object by geographic offset from the device. `ArrowTest` waits for a fix and the
 * compass, then hands position and turn to `SetPos`, which takes the way to the target in metres,
 * rotates it and writes it to local x and z. `NewBehaviourScript::Start` has to run before that,
 * as it works out the target's position.
 */
#include "scanning/location/LocationDemo.h"

#include <algorithm>

#include "core/Error.h"
#include "scene/World.h"
#include "ui/DebugText.h"

namespace arshow {

void NewBehaviourScript::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("pos", pos).Add("height", height);
}

void NewBehaviourScript::Start() {
    // Checked before both elements are read by index.
    if (pos.size() != 2)
        throw Error("The pos of {} has to be a latitude and a longitude", Self()->Description());
    // Converted because the device reports WGS-84: at 35 N, 105 E the two datums lie some 300 m
    // apart.
    changePos = GpsUtil::Gcj02ToGps84(pos[0], pos[1]);
    DebugText::Log(fmt::format("{}_{} {}_{}", pos[0], pos[1], changePos[0], changePos[1]));
}

void NewBehaviourScript::SetPos(double lat, double lon, float M) {
    const auto [north, east] = CalculateDistanceComponents(lat, lon, changePos[0], changePos[1]);
    // East goes to x and north to z, so without a turn z points north.
    const auto [x, z] = RotatePoint(east, north, M);
    Self()->SetLocalPosition({x, height, z});

    DebugText::Log(fmt::format("\nGPS84定位：{}_{}", lat, lon));
    DebugText::Log(fmt::format("\n坐标点位：{}_{}", east, north));
    DebugText::Log(fmt::format("\n旋转后坐标点位：{}_{}", x, z));
    DebugText::Log(fmt::format("\n旋转角度：{}", M));
}

std::array<double, 2> NewBehaviourScript::RotatePoint(double a, double b, double M) {
    // Turns from the first axis toward the second: (0, 10) by 90 degrees becomes (-10, 0).
    const double turn = M * PI / 180;
    return {a * std::cos(turn) - b * std::sin(turn), a * std::sin(turn) + b * std::cos(turn)};
}

double NewBehaviourScript::Distance(double LatA, double LonA, double LatB, double LonB) {
    constexpr double kMeanRadius = 6.371e6;
    const double a = DegreesToRadians(LatA);
    const double b = DegreesToRadians(LatB);
    const double cosine =
        std::sin(a) * std::sin(b) + std::cos(a) * std::cos(b) * std::cos(DegreesToRadians(LonB - LonA));
    // For equal points rounding can carry the cosine just past 1, where `acos` gives NaN.
    return kMeanRadius * std::acos(std::clamp(cosine, -1.0, 1.0));
}

void ArrowTest::Start() {
    Run(AwaitFix([this](const LocationFix& fix) {
        LogInfo("Location: {} {} {} {} {}", fix.latitude, fix.longitude, fix.altitude, fix.horizontalAccuracy,
                fix.timestamp);
        // The callback is a plain function and cannot wait, so the pause for the compass needs its
        // own routine.
        Run(HandOver());
    }));
}

Routine ArrowTest::HandOver() {
    Device& device = Device::Get();
    device.SetOrientationEnabled(true);
    co_await Seconds(1);  // For the compass to settle.
    const float turn = Camera::Main()->Self()->EulerAngles().y + device.CurrentOrientation().magneticHeading;
    // The fix is read again after the pause, so it may be newer than the one logged.
    newBehaviour->SetPos(device.LastFix().latitude, device.LastFix().longitude, turn);
}

void ArrowTest::OnDestroy() {
    // Undoes what `HandOver` and `AwaitFix` switched on.
    Device::Get().SetOrientationEnabled(false);
    Device::Get().StopLocation();
}

void TestLocation::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("session", session).Add("arrow", arrow);
}

void TestLocation::Start() {
    // A session named by the template comes first; with none there or in the scene, nothing is
    // listened to.
    if (!session) session = World::Get().FindComponent<ArSession>();
    if (!session) return;
    session->stateChanged.Listen(this, [this](SessionState state) {
        if (state == SessionState::Running) session->stateChanged.Forget(this);
    });
}

}  // namespace arshow
