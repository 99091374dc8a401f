#include <gtest/gtest.h>

#include "device/Room.h"
#include "render/Graphics.h"
#include "vision/features/Conversions.h"
#include "vision/features/FeatureDetection.h"

namespace arshow {
namespace {

CameraPicture Photograph(const RoomPlan& plan, const Pose& eye) {
    Room room(plan, 60);
    room.Carry(eye);
    room.StartCamera();
    room.Step(0.1f);
    return room.Frame()->camera;
}

/// Twice as wide as high: red at its top left, and blue elsewhere.
std::shared_ptr<const Picture> MarkedPicture() {
    Picture picture({32, 16}, PixelFormat::Rgb);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 32; ++x) picture.At(x, y)[x < 16 && y < 8 ? 0 : 2] = 255;
    }
    return std::make_shared<const Picture>(picture);
}

/// How many features of one picture have a look-alike near the same place in the other.
int CommonFeatures(const CameraPicture& first, const CameraPicture& second) {
    const std::vector<Feature> others = DetectFeatures(GreyOf(*second.picture));
    return std::ranges::count_if(DetectFeatures(GreyOf(*first.picture)), [&](const Feature& feature) {
        const Feature& best = *std::ranges::min_element(
            others, {}, [&](const Feature& other) { return Distance(feature.descriptor, other.descriptor); });
        return Distance(feature.descriptor, best.descriptor) < 50 && glm::distance(feature.at, best.at) < 25;
    });
}

TEST(RoomPicture, HasTheScreensShapeWithinBounds) {
    Graphics graphics({.screen = {90, 160}});
    Room room(60);
    room.StartCamera();
    const std::pair<Size, Size> cases[] = {
        {{90, 160}, {360, 640}}, {{800, 200}, {800, 200}}, {{160, 2560}, {80, 1280}}};
    for (const auto& [screen, expected] : cases) {
        graphics.Resize(screen);
        room.Step(0.1f);
        EXPECT_EQ(room.Frame()->camera.picture->size, expected);
        EXPECT_EQ(room.Frame()->camera.intrinsics.size, expected);
    }
}

TEST(RoomPicture, IsCountedEveryFrameAndDrawnOnlyAfterAMove) {
    Graphics graphics({.screen = {90, 160}});
    Room room(60);
    room.StartCamera();
    room.Step(0.1f);
    const CameraPicture first = room.Frame()->camera;
    room.Step(0.1f);
    EXPECT_EQ(room.Frame()->camera.index, 1);
    EXPECT_EQ(room.Frame()->camera.picture, first.picture);
    room.Carry({{0.1f, 1.5f, 0}, {}});
    room.Step(0.1f);
    EXPECT_NE(room.Frame()->camera.picture->pixels, first.picture->pixels);
}

TEST(RoomPicture, ShowsAPosterUprightAndToSizeEvenFlatOnASurface) {
    Graphics graphics({.screen = {160, 120}});
    const std::pair<Vector3, Vector3> placements[] = {
        {{0, 1.5f, 4}, {0, 0, 0}}, {{-3, 1.5f, 1}, {0, 270, 0}}, {{1, 0, 1}, {90, 0, 0}}};
    for (const auto& [at, angles] : placements) {
        const RoomPlan plan{
            .posters = {{.at = at, .rotation = angles, .width = 1, .picture = MarkedPicture()}}};
        const CameraPicture view = Photograph(plan, Pose{at, FromEuler(angles)} * Pose{{0, 0, -2}, {}});
        const auto colorAt = [&](float x, float y) {
            const Size pixel = view.intrinsics.Project({x, y, 2});
            const std::uint8_t* rgb = view.picture->At(pixel.x, pixel.y);
            return rgb[1] > 10 ? "room" : rgb[0] > 245 ? "red" : rgb[2] > 245 ? "blue" : "mixed";
        };
        EXPECT_STREQ(colorAt(-0.49f, 0.24f), "red");
        EXPECT_STREQ(colorAt(0.49f, 0.24f), "blue");
        EXPECT_STREQ(colorAt(-0.49f, -0.24f), "blue");
        EXPECT_STREQ(colorAt(-0.51f, 0.24f), "room");
        EXPECT_STREQ(colorAt(0.49f, -0.26f), "room");
    }
}

TEST(RoomPicture, HasDetailThatBelongsToItsSeed) {
    Graphics graphics({.screen = {120, 160}});
    const Pose views[] = {
        {{0, 1.5f, 0}, FromEuler({60, 0, 0})}, {{0, 1.5f, 2.5f}, {}}, {{0, 1.5f, 0}, FromEuler({0, 270, 0})}};
    for (const Pose& eye : views) {
        const CameraPicture view = Photograph({.seed = 1}, eye);
        const Pose aside = eye * Pose{{0.03f, 0.01f, 0.02f}, {}};
        const int sameRoom = CommonFeatures(view, Photograph({.seed = 1}, aside));
        EXPECT_GT(sameRoom, 300);
        EXPECT_LT(CommonFeatures(view, Photograph({.seed = 2}, aside)), sameRoom / 25);
    }
}

}  // namespace
}  // namespace arshow
