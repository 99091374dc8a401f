/*
 * Checks the conventions for rotations, angles and bounds in left-handed space, and the conversion
 * and turning of small pictures, against values that can be worked out by hand.
 */
#include "core/Picture.h"
#include "support/Near.h"

namespace arshow {
namespace {

TEST(Math, EulerAnglesTurnAboutZThenXThenYInLeftHandedSpace) {
    EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsCloseTo(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsCloseTo(-kUp));
    EXPECT_THAT(FromEuler({0, 0, 90}) * kRight, IsCloseTo(kUp));
    // Right turns to up about Z, up to forward about X, and forward to right about Y; another
    // order would end elsewhere.
    EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsCloseTo(kRight));
}

TEST(Math, EulerAnglesReadBackInTheirUsualRange) {
    // With X at 90 or 270, Y and Z turn about the same axis, so Z reads 0 and Y takes both: 50 -
    // 20 = 30, or 50 + 20 = 70.
    const std::pair<Vector3, Vector3> cases[] = {
        {{10, 20, 30}, {10, 20, 30}},  {{-10, -20, 390}, {350, 340, 30}}, {{0, 360, 0}, {0, 0, 0}},
        {{120, 0, 0}, {60, 180, 180}}, {{90, 50, 20}, {90, 30, 0}},       {{-90, 50, 20}, {270, 70, 0}},
        {{30, 0, 45}, {30, 0, 45}},    {{89, 10, 20}, {89, 10, 20}}};
    for (const auto& [given, expected] : cases)
        EXPECT_THAT(ToEuler(FromEuler(given)), IsCloseTo(expected, 2e-3f));
    // Adding 360 to so small a negative number rounds to 360 itself, which is outside the range
    // and must become 0.
    EXPECT_EQ(WrapDegrees(-1e-9f), 0);
    EXPECT_EQ(DeltaDegrees(350, 10), 20);
    EXPECT_EQ(DeltaDegrees(180, 0), 180);
}

TEST(Math, LookRotationAlwaysPointsForward) {
    // Straight up and down are the hard cases, being parallel to the usual up direction.
    for (const Vector3& forward : {Vector3(1, 2, 3), kUp, -kUp, -kForward}) {
        EXPECT_THAT(LookRotation(forward) * kForward, IsCloseTo(Normalized(forward)));
    }
    EXPECT_THAT(LookRotation(kRight) * kUp, IsCloseTo(kUp));
    EXPECT_NEAR(SignedAngle(kRight, kForward, kUp), -90, 1e-4);
}

TEST(Math, BoundsFollowAMapping) {
    // The centre is scaled to (0, 0, 2), turned to (2, 0, 0) and moved to (2, 5, 0). The extents
    // double to (2, 4, 6), and the quarter turn swaps X and Z.
    const Bounds moved =
        Bounds{{0, 0, 1}, {1, 2, 3}}.Transformed(Compose({0, 5, 0}, FromEuler({0, 90, 0}), Vector3(2)));
    EXPECT_THAT(moved.center, IsCloseTo({2, 5, 0}));
    EXPECT_THAT(moved.extents, IsCloseTo({6, 4, 2}));
}

TEST(Picture, IsConvertedAndTurnedOver) {
    Picture picture({2, 2}, PixelFormat::Grey);
    picture.pixels = {1, 2, 3, 255};
    const Picture colour = picture.Converted(PixelFormat::Rgba);
    // The bytes between two neighbouring pixels are one whole pixel: grey 3 in each colour, with
    // full alpha.
    EXPECT_THAT(Bytes(colour.At(0, 1), colour.At(1, 1)), testing::ElementsAre(3, 3, 3, 255));
    EXPECT_EQ(colour.Mirrored().Converted(PixelFormat::Grey).pixels, (Bytes{2, 1, 255, 3}));
    EXPECT_EQ(colour.Converted(PixelFormat::Rgb).Flipped().Converted(PixelFormat::Grey).pixels,
              (Bytes{3, 255, 1, 2}));
}

}  // namespace
}  // namespace arshow
