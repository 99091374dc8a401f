#include <gtest/gtest.h>

#include "vision/image/Studio.h"
#include "vision/image/TargetSearch.h"

namespace arshow::targets {
namespace {

TEST(TargetSearch, FindsACornerOfAPictureTiltedTheWayItIs) {
    // A small part of a plane looks much the same tilted either way about the line of sight, though the far
    // corners of the two lie far apart. Whatever moment a search runs at and whichever way it looks, it must
    // not report the wrong one.
    studio::Camera camera{{640, 480}, studio::Poster(100)};
    for (int seed = 1; seed <= 4; ++seed) {
        const cv::Mat1b blobs = studio::Blobs(seed);
        TargetSearch search({{0, std::make_shared<TargetModel>(studio::ToPicture(blobs))}});
        for (int frame = 30; frame < 60; ++frame) {
            const studio::Print print = camera.IntoACorner(blobs, seed, frame);
            const Frame picture(camera.Shoot({print}));
            for (int way = 0; way < TargetSearch::kRound; ++way) {
                for (const Find& find : search.Search(picture, {})) {
                    EXPECT_LT(camera.CornerError(FromCv(find.placement.pose), print), 10)
                        << "blobs " << seed << ", frame " << frame << ", way " << way;
                }
            }
        }
    }
}

}  // namespace
}  // namespace arshow::targets
