#include <gtest/gtest.h>

#include "vision/features/Conversions.h"
#include "vision/image/Alignment.h"
#include "vision/image/Studio.h"

namespace arshow::targets {
namespace {

/// The placement as it is when the camera has turned by `turn` about its own middle.
Placement Turned(const Placement& placement, cv::Vec3d turn) {
    const cv::Matx33d by = RotationBy(turn);
    return {{by * placement.pose.rotation, by * placement.pose.translation}};
}

TEST(Alignment, MeasuresABlurThatPointsElsewhereThanTheMotionSinceThePictureBefore) {
    // A shaking hand turns the camera back within a frame or two: since the picture before, the poster has
    // swept across the view one way, and while the shutter was open it swept about as fast another way.
    const Size size{640, 480};
    studio::Camera camera(size, studio::Poster(100));
    const cv::Mat1b poster = studio::Poster(3);
    const TargetModel target(studio::ToPicture(poster));
    const Placement middle{{RotationBy({0.2, -0.3, 0.05}), {0.02, -0.03, 1.1}}};
    constexpr float kShutter = 0.4f;
    const struct {
        cv::Vec3d since, during;  // Turns of the camera in a frame.
    } shakes[] = {{{0, 0.05, 0}, {0.06, 0, 0}},
                  {{0.03, 0.04, 0}, {-0.04, 0.04, 0.01}},
                  {{-0.05, 0, 0}, {0.05, 0.03, 0}},
                  {{0, -0.05, 0.02}, {0, 0.05, 0}}};
    for (const auto& [since, during] : shakes) {
        const studio::Scene scene = [&](float time) {
            return std::vector{studio::Print{poster, FromCv(Turned(middle, during * time).pose)}};
        };
        const Frame frame(camera.Shoot(scene, {.shutter = kShutter, .lighting = {.noise = 2}}));
        const Guess guess{.placement = middle, .before = Turned(middle, -since), .shutter = kShutter};
        const Alignment alignment = Align(target, frame, guess, Reach::Near);
        const auto where = testing::Message() << "since " << since << ", during " << during;
        EXPECT_GT(alignment.support.share, 0.8) << where;
        EXPECT_LT(camera.CornerError(FromCv(alignment.placement.pose), {poster, FromCv(middle.pose)}), 0.5)
            << where;
    }
}

}  // namespace
}  // namespace arshow::targets
