/*
 * Builds maps from walks through a simulated hall and checks where a Localizer then places the
 * camera. Hold feeds it one picture and motion several times, and ExpectInPlace compares the last
 * result with the truth. Maps lie in the starting frame of their walk's first pose, so true poses
 * are brought there before they are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/WorkerPool.h"
#include "vision/maps/Geometry.h"
#include "vision/maps/Hall.h"

namespace arshow::studio {
namespace {

const Vector3 kExhibit{0, 1, 2};
// Fifteen poses about 21 cm apart. It has to stand after kExhibit, since constants of a file are
// initialised in the order they are written.
const std::vector<Pose> kBuildingWalk = Walk({-1.5f, 1.5f, 0}, {1.5f, 1.5f, 0}, kExhibit, 14);

class Mapping : public testing::Test {
protected:
    Localizer LocalizerFor(MotionSensor builder = MotionSensor()) {
        return Localizer(std::make_shared<KnownPlace>(MapOf(hall, kBuildingWalk, std::move(builder))));
    }

    /// Holds the camera still for some pictures.
    Localizer::Result Hold(Localizer& localizer, const CameraPicture& picture, const Pose& motion,
                           int pictures) {
        Localizer::Result result;
        while (pictures-- > 0) {
            result = localizer.Track(picture, motion);
            // Work started by one picture ends before the next is given, so the number of pictures
            // decides the result and not the speed of the machine.
            pool.WaitUntilIdle();
        }
        return result;
    }

    /// Checks where the exhibit appears against where it is.
    static void ExpectInPlace(const Localizer::Result& result, const Pose& camera) {
        // A failed assertion leaves this function before the pose is read, but the calling test
        // goes on.
        ASSERT_TRUE(result.found);
        // Fits only maps built along kBuildingWalk, whose first pose sets their space.
        const Pose truth = StartingFrame(kBuildingWalk[0]).Inverse() * camera;
        const Vector3 exhibit = StartingFrame(kBuildingWalk[0]).Inverse() * kExhibit;
        // Compares the exhibit as seen from the camera, so an error in the angle counts for more
        // the farther off it is.
        EXPECT_LT(glm::distance(result.pose->Inverse() * exhibit, truth.Inverse() * exhibit), 0.03f);
        EXPECT_LT(mapping::DegreesBetween(*result.pose, truth), 1);
    }

    WorkerPool pool;
    Hall hall{1};
};

TEST_F(Mapping, FindsTheDeviceFromOtherPlacesAlsoWhenTheBuilderDrifted) {
    const Pose cameras[] = {Looking({0.8f, 1.2f, -1}, {-0.5f, 1, 3}),
                            Looking({-1.2f, 1.8f, 0.8f}, {1, 0.8f, 3}),
                            Looking({0, 1.5f, 0.5f}, kExhibit) * Pose{{}, FromEuler({0, 0, 80})}};
    for (const float faults : {0, 1}) {
        const auto place = std::make_shared<KnownPlace>(MapOf(hall, kBuildingWalk, MotionSensor(faults)));
        for (const Pose& camera : cameras) {
            SCOPED_TRACE(testing::Message() << "faults " << faults << ", x " << camera.position.x);
            // Each camera gets a new localizer and a new sensor, whose motion starts at that
            // camera. Its place and heading in the map can thus come only from the picture.
            Localizer localizer(place);
            // The device is a little off level.
            const Pose motion = Pose{{}, FromEuler({0.5f, 0, 0.5f})} * MotionSensor().Feel(camera);
            ExpectInPlace(Hold(localizer, hall.Shoot(camera), motion, 2), camera);
        }
    }
}

TEST_F(Mapping, AWalkRoundTheHallWithDriftingMotionCloses) {
    const auto around = [](float degrees, float radius) {
        return AngleAxis(degrees, kUp) * kForward * radius;
    };
    std::vector<Pose> round;
    // Runs to 396 degrees, 36 past the start, so the end of the walk sees again what its beginning
    // saw.
    for (int degrees = 0; degrees < 400; degrees += 9) {
        round.push_back(Looking(1.4f * kUp + around(degrees, 1.5f), kUp + around(degrees + 150, 3)));
    }
    // Over some 10 metres faults of 2 turn the heading by about 14 degrees and lift the camera by
    // 10 cm, well beyond the 4 cm allowed below.
    const std::vector<MapPoint> points = MapOf(hall, round, MotionSensor(2));

    // Every point belongs on a face of the hall.
    const auto onFace = std::ranges::count_if(points, [&](const MapPoint& point) {
        // The distance to the nearer wall on each axis, whose smallest is 0 on a face and negative
        // outside. A point at (2.98, 1, 0) in the hall gives (0.02, 1, 3) and so counts as on a
        // face.
        const Vector3 inside =
            Vector3(3, 1.5f, 3) - glm::abs(StartingFrame(round[0]) * point.position - 1.5f * kUp);
        return std::abs(std::min({inside.x, inside.y, inside.z})) < 0.04f;
    });
    EXPECT_GT(onFace, 0.9 * points.size());
    EXPECT_GT(points.size(), 2000u);
}

TEST_F(Mapping, CorrectsDriftAndAJumpOfTheMotion) {
    Localizer localizer = LocalizerFor();
    // On this walk of 3.1 metres faults of 3 turn the heading by about 6.5 degrees, far over the 1
    // degree that ExpectInPlace allows.
    MotionSensor sensor(3);
    const std::vector<Pose> walk = Walk({1.5f, 1.4f, -0.5f}, {-1.5f, 1.4f, 0.3f}, kExhibit, 10);
    Pose motion;
    // The last motion is kept for the checks below, as feeling the same pose again would give new
    // jitter.
    for (const Pose& camera : walk) Hold(localizer, hall.Shoot(camera), motion = sensor.Feel(camera), 10);

    const CameraPicture last = hall.Shoot(walk.back());
    ExpectInPlace(Hold(localizer, last, motion, 20), walk.back());
    // Multiplied from the left, the jump moves and turns the whole space of the motion while the
    // picture stays the same.
    ExpectInPlace(Hold(localizer, last, Pose{{2, 0, 1}, FromEuler({0, 70, 0})} * motion, 12), walk.back());
}

TEST_F(Mapping, FollowsTheMotionWhereNothingIsMappedAndIsLostThereAfterAWhile) {
    Localizer localizer = LocalizerFor();
    MotionSensor sensor;
    const Pose facing = Looking({0, 1.5f, 0}, kExhibit), away = Looking({0.2f, 1.5f, 0}, {0, 1.5f, -3});
    Hold(localizer, hall.Shoot(facing), sensor.Feel(facing), 2);

    // The camera has turned to the wall behind the building walk, so only the motion, here without
    // faults, can carry the place. It must hold for 30 pictures and be given up by the 130th.
    ExpectInPlace(Hold(localizer, hall.Shoot(away), sensor.Feel(away), 30), away);
    EXPECT_FALSE(Hold(localizer, hall.Shoot(away), sensor.Feel(away), 100).found);
    ExpectInPlace(Hold(localizer, hall.Shoot(facing), sensor.Feel(facing), 12), facing);
}

TEST_F(Mapping, NeverFindsAnotherPlace) {
    Localizer localizer = LocalizerFor();
    const Hall other(2);
    MotionSensor sensor;
    for (const Pose& camera : kBuildingWalk) {
        // The motion is just that of the building walk and only the paper differs. The test asks
        // for no pose at all, which is stricter than `found` being false.
        EXPECT_FALSE(Hold(localizer, other.Shoot(camera), sensor.Feel(camera), 6).pose);
    }
}

TEST_F(Mapping, GivesTheSameMapEveryTimeAndNoneFromTurningOnTheSpot) {
    const auto stroll = Walk({0, 1.5f, 0}, {1, 1.5f, 0}, kExhibit, 4);
    const std::vector<MapPoint> points = MapOf(hall, stroll);
    EXPECT_GT(points.size(), 100u);
    EXPECT_EQ(MapOf(hall, stroll), points);

    std::vector<Pose> turn;
    // Six views from one spot have no distance between them from which depth could be told. The
    // sensor's jitter of a few millimetres must not pass for such a distance.
    for (int degrees = 0; degrees < 90; degrees += 16)
        turn.push_back({{0, 1.5f, 0}, AngleAxis(degrees, kUp)});
    EXPECT_TRUE(MapOf(hall, turn, MotionSensor(1)).empty());
}

}  // namespace
}  // namespace arshow::studio
