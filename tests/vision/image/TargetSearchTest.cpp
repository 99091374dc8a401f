#include <gtest/gtest.h>

#include "vision/image/Follower.h"
#include "vision/image/Studio.h"
#include "vision/image/TargetSearch.h"

namespace arshow::targets {
namespace {

TEST(TargetSearch, FindsACornerOfAPictureTiltedTheWayItIsAndIsFollowedSo) {
    // A small part of a plane looks much the same tilted either way about the line of sight, though the far
    // corners of the two lie far apart. Whatever moment a search runs at and whichever way it looks, it must
    // not report the wrong one, nor must the follower that takes its find up into the next picture show it.
    studio::Camera camera{{640, 480}, studio::Poster(100)};
    for (int seed = 1; seed <= 4; ++seed) {
        const cv::Mat1b blobs = studio::Blobs(seed);
        const auto model = std::make_shared<TargetModel>(studio::ToPicture(blobs));
        constexpr int kCornered = 30, kFrames = 60;
        std::optional<Frame> before;
        for (int frame = kCornered; frame <= kFrames; ++frame) {
            const studio::Print print = camera.IntoACorner(blobs, seed, frame);
            const Frame now(camera.Shoot({print}));
            if (before) {
                const studio::Print printBefore = camera.IntoACorner(blobs, seed, frame - 1);
                TargetSearch search({{0, model}});
                for (int way = 0; way < TargetSearch::kRound; ++way) {
                    for (const Find& find : search.Search(*before, {})) {
                        const auto where = testing::Message()
                                           << "blobs " << seed << ", frame " << frame - 1 << ", way " << way;
                        EXPECT_LT(camera.CornerError(FromCv(find.placement.pose), printBefore), 10) << where;
                        Follower follower(model, find.placement, find.share, std::make_shared<Readout>());
                        follower.Follow(now);
                        if (!follower.Seen()) continue;
                        EXPECT_LT(camera.CornerError(follower.SteadyPose(), print), 10)
                            << where << ", followed";
                    }
                }
            }
            before.emplace(now);
        }
    }
}

}  // namespace
}  // namespace arshow::targets
