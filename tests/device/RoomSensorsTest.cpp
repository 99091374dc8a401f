/*
 * Drives a simulated room by hand: a test carries the device to a pose, switches on a sensor,
 * steps the room and reads what is reported. Camera poses and planes are relative to where the
 * camera was opened, while the fix and compass are worked out from the plan's own latitude,
 * longitude and heading. The camera tests also make a Graphics, whose screen shape decides how
 * much of the room is in view.
 */
#include <gtest/gtest.h>

#include "device/Room.h"
#include "render/Graphics.h"
#include "support/Near.h"

namespace arshow {
namespace {

// Shoelace formula: the cross products of neighbouring corners add up to twice the area. The
// modulo joins the last corner to the first, and the absolute value makes the winding irrelevant.
// An empty polygon gives 0.
float AreaOf(const DevicePlane& plane) {
    float twice = 0;
    for (std::size_t i = 0; i < plane.polygon.size(); ++i) {
        const Vector2 a = plane.polygon[i], b = plane.polygon[(i + 1) % plane.polygon.size()];
        twice += a.x * b.y - a.y * b.x;
    }
    return std::abs(twice) / 2;
}

TEST(RoomMotion, IsLevelAndRelativeToWhereTheCameraWasOpened) {
    Graphics graphics({.screen = {90, 160}});
    Room room(60);
    room.Carry({{1, 1.2f, -2}, FromEuler({30, 90, 0})});
    room.StartCamera();
    EXPECT_EQ(room.Frame(), nullptr);
    room.Step(0.1f);
    EXPECT_THAT(room.Frame()->motion->position, IsCloseTo({0, 0, 0}));
    // The opening takes out the turn of 90 degrees but keeps the tilt of 30, so forward is (0,
    // -sin 30, cos 30).
    EXPECT_THAT(room.Frame()->motion->rotation * kForward, IsCloseTo({0, -0.5f, 0.866f}, 0.001f));

    // The wall at x = 3 stops the walk.
    room.Carry({{9, 1.5f, -2}, FromEuler({0, 180, 0})});
    room.Step(0.1f);
    // Forward at the opening was +x, so 1.95 ahead of x = 1 is x = 2.95, just short of the wall.
    // The height is 1.5 - 1.2 = 0.3.
    EXPECT_THAT(room.Frame()->motion->position, IsCloseTo({0, 0.3f, 1.95f}));
    EXPECT_THAT(room.Frame()->motion->rotation * kForward, IsCloseTo(kRight));

    room.StopCamera();
    EXPECT_EQ(room.Frame(), nullptr);
}

TEST(RoomPlanes, AppearAndGrowAsTheyAreLookedAt) {
    Graphics graphics({.screen = {90, 160}});
    Room room(60);
    room.Carry({{0, 1, 0}, FromEuler({90, 0, 0})});
    room.StartCamera();
    room.Step(0.1f);
    ASSERT_EQ(room.Frame()->planes.size(), 1u);
    // A copy, to compare with after the next step.
    const DevicePlane floor = room.Frame()->planes[0];
    EXPECT_THAT(floor.pose.position, IsCloseTo({0, -1, 0}, 0.01f));
    EXPECT_THAT(floor.pose.rotation * kUp, IsCloseTo(kUp));
    // From a height of 1, a view 60 degrees wide covers 2 * tan 30 = 1.155 of floor, and 160 / 90
    // times that the other way.
    EXPECT_NEAR(AreaOf(floor), 1.155f * 2.053f, 0.02f);

    // Looking level at the wall 1.5 away, the lower edge of the view meets the floor about 0.97
    // ahead, so floor and wall are both seen.
    room.Carry({{1.5f, 1, 0}, FromEuler({0, 90, 0})});
    room.Step(0.1f);
    ASSERT_EQ(room.Frame()->planes.size(), 2u);
    const DevicePlane &grown = room.Frame()->planes[0], &wall = room.Frame()->planes[1];
    EXPECT_EQ(grown.id, floor.id);
    EXPECT_GT(AreaOf(grown), 2 * AreaOf(floor));
    EXPECT_NEAR(wall.pose.position.x, 3, 0.001f);
    EXPECT_THAT(wall.pose.rotation * kUp, IsCloseTo(-kRight));
    EXPECT_THAT(wall.pose.rotation * kForward, IsCloseTo(kUp));
}

TEST(RoomLocation, FixAndCompassFollowTheWalk) {
    Room room(RoomPlan{.location = {.latitude = 60, .longitude = 10, .heading = 90}}, 60);
    EXPECT_EQ(room.CurrentOrientation().gravity, Vector3());
    room.SetOrientationEnabled(true);
    room.StartLocation();
    // +z is east, so +x is south.
    room.Carry({{1, 1.5f, 3}, FromEuler({0, 90, 0})});
    room.Step(1);

    constexpr double kMetresPerDegree = 111319.49;
    EXPECT_NEAR((room.LastFix().latitude - 60) * kMetresPerDegree, -1, 0.001);
    // At latitude 60 a degree of longitude is half as long as at the equator, as cos 60 = 0.5.
    EXPECT_NEAR((room.LastFix().longitude - 10) * kMetresPerDegree / 2, 3, 0.001);
    const Orientation orientation = room.CurrentOrientation();
    // The plan's heading of 90 plus the turn of 90. North is then behind the device, which makes
    // the field's z negative.
    EXPECT_NEAR(orientation.magneticHeading, 180, 0.01f);
    EXPECT_THAT(orientation.gravity, IsCloseTo(-kUp));
    EXPECT_LT(orientation.magneticField.z, 0);
}

TEST(RoomLocation, EndsAsItsSettingSays) {
    using enum LocationStatus;
    const std::pair<LocationService, LocationStatus> cases[] = {{LocationService::On, Running},
                                                                {LocationService::Off, Stopped},
                                                                {LocationService::Fails, Failed},
                                                                {LocationService::TimesOut, Initializing}};
    for (const auto& [service, status] : cases) {
        Room room(RoomPlan{.device = {.location = service}}, 60);
        room.StartLocation();
        room.Step(60);
        // The service that times out still reads Initializing after the long step, so it is not
        // reported as Failed.
        EXPECT_EQ(room.LocationState(), status);
    }
}

}  // namespace
}  // namespace arshow
