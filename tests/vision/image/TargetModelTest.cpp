/*
 * Builds models of a tiled wall and of a poster and checks the steps by which each says its
 * pattern repeats.
 */
#include <gmock/gmock.h>

#include "vision/image/Studio.h"
#include "vision/image/TargetModel.h"

namespace arshow::targets {
namespace {

using testing::Contains;
using testing::IsEmpty;

auto Near(cv::Vec2d step) {
    return testing::ResultOf([step](cv::Vec2d other) { return cv::norm(other - step); }, testing::Lt(0.01));
}

TEST(TargetModel, FindsTheStepsByWhichAPatternRepeats) {
    // About eight tiles to the width.
    const TargetModel tiles(studio::ToPicture(studio::Tiles(1, {800, 600})));
    // About eight tiles over a width of 1 make a step near 0.125, 0.005 from the 0.12 asked for.
    EXPECT_THAT(tiles.Repeats(), Contains(Near({0.12, 0})));
    EXPECT_THAT(tiles.Repeats(), Contains(Near({0, 0.12})));
    EXPECT_THAT(TargetModel(studio::ToPicture(studio::Poster(1))).Repeats(), IsEmpty());
}

}  // namespace
}  // namespace arshow::targets
