/*
 * Checks GreyOf() against OpenCV's own conversion on random pictures, byte for byte.
 */
#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "vision/features/Conversions.h"

namespace arshow {
namespace {

TEST(Conversions, TurnsAPictureGreyAsOpenCvDoes) {
    // A fixed seed gives the same pictures on every run.
    cv::RNG random(7);
    // Pictures whose pixels are no multiple of sixteen leave some to be turned one by one.
    for (const PixelFormat format : {PixelFormat::Rgb, PixelFormat::Rgba}) {
        // 33 x 7 is 231 pixels, or 14 sixteens and 7 more; 5 x 3 has less than one sixteen.
        for (const Size& size : {Size(640, 480), Size(33, 7), Size(5, 3)}) {
            Picture picture(size, format);
            // The upper bound is left out, so bytes run from 0 to 255.
            random.fill(picture.pixels, cv::RNG::UNIFORM, 0, 256);
            // A view of the picture's own bytes, not a copy.
            const cv::Mat colours = cv::Mat(picture.pixels).reshape(picture.Channels(), size.y);
            cv::Mat1b expected;
            cv::cvtColor(colours, expected,
                         format == PixelFormat::Rgb ? cv::COLOR_RGB2GRAY : cv::COLOR_RGBA2GRAY);
            const cv::Mat1b grey = GreyOf(picture);
            // Stops here on a mismatch, since the comparison below needs equal sizes.
            ASSERT_EQ(grey.size(), expected.size());
            EXPECT_EQ(cv::countNonZero(grey != expected), 0)
                << picture.Channels() << " channels, " << size.x << "x" << size.y;
        }
    }
}

}  // namespace
}  // namespace arshow
