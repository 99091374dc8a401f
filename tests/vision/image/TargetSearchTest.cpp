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

TEST(TargetSearch, AFindOfACornerIsFollowedOnItsOwnTiltOnceTheTwoHaveParted) {
    // Where a search finds a corner of a picture its two tilts may lie so close that either would do; a
    // picture later they may have parted while both still fit what is seen alike. The follower that takes
    // the find up must keep to the tilt nearer where it was found, not lose a picture plainly in view.
    studio::Camera camera{{640, 480}, studio::Poster(100)};
    const struct { int seed, frame; } moments[] = {{3, 43}, {4, 58}};
    for (const auto& [seed, frame] : moments) {
        const cv::Mat1b blobs = studio::Blobs(seed);
        const auto model = std::make_shared<TargetModel>(studio::ToPicture(blobs));
        const Frame before(camera.Shoot({camera.IntoACorner(blobs, seed, frame - 1)}));
        const studio::Print print = camera.IntoACorner(blobs, seed, frame);
        const Frame now(camera.Shoot({print}));
        TargetSearch search({{0, model}});
        for (int way = 0; way < TargetSearch::kRound; ++way) {
            const auto where = testing::Message()
                               << "blobs " << seed << ", frame " << frame << ", way " << way;
            const std::vector<Find> finds = search.Search(before, {});
            ASSERT_EQ(finds.size(), 1) << where;
            Follower follower(model, finds[0].placement, finds[0].share, std::make_shared<Readout>());
            follower.Follow(now);
            if (!follower.Seen()) {
                ADD_FAILURE() << where << ": lost";
                continue;
            }
            EXPECT_LT(camera.CornerError(follower.SteadyPose(), print), 5) << where;
        }
    }
}

}  // namespace
}  // namespace arshow::targets
