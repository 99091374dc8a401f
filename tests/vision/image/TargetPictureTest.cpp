/*
 * Hands TargetPicture pictures that hold too little to be recognised by, and checks that each is
 * refused with the message that fits.
 */
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "support/LogCatcher.h"
#include "vision/image/Studio.h"

namespace arshow {
namespace {

cv::Mat1b Painted(auto shade) {
    cv::Mat1b picture(200, 300);
    for (int y = 0; y < picture.rows; ++y) {
        for (int x = 0; x < picture.cols; ++x) picture(y, x) = shade(x, y);
    }
    return picture;
}

TEST(TargetPicture, RefusesAPictureWithTooLittleDetail) {
    cv::Mat invisible;
    cv::cvtColor(studio::Poster(1), invisible, cv::COLOR_GRAY2RGBA);
    // The colour channels keep the whole poster while alpha is zero everywhere, so this case
    // passes only if transparency counts.
    cv::insertChannel(cv::Mat1b(invisible.size(), 0), invisible, 3);
    cv::RNG random;
    // Strong edges are not enough: the stripes jump between 0 and 200 but change in one direction
    // only, and the square, at x 100 to 199 and y 70 to 139, has just four corners.
    const std::pair<const char*, cv::Mat> cases[] = {
        {"plain", Painted([](int, int) { return 90; })},
        {"grainy", Painted([&](int, int) { return random.uniform(126, 131); })},
        {"gradient", Painted([](int x, int y) { return (x + y) / 2; })},
        {"stripes", Painted([](int x, int y) { return (x + y) / 20 % 2 * 200; })},
        {"one square", Painted([](int x, int y) { return x / 100 == 1 && y / 70 == 1 ? 0 : 255; })},
        {"one pixel", cv::Mat1b(1, 1, 7)},
        {"one row", studio::Poster(1).reshape(1, 1)},
        {"transparent", invisible}};
    for (const auto& [name, pixels] : cases) {
        const Picture picture = studio::ToPicture(pixels);
        EXPECT_THAT([&] { TargetPicture target(picture); }, FailsWith("too little detail")) << name;
    }
    EXPECT_THAT([] { TargetPicture target((Picture())); }, FailsWith("empty"));
}

}  // namespace
}  // namespace arshow
