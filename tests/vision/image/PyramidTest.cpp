#include <gtest/gtest.h>

#include <opencv2/imgproc.hpp>

#include "vision/image/Pyramid.h"

namespace arshow::targets {
namespace {

TEST(Pyramid, HalvesToTheSameValuesAsOpenCv) {
    cv::RNG random(5);
    // Odd sides have a last column or row without a partner, and the edges mirror in different ways.
    for (const cv::Size size : {cv::Size(640, 480), cv::Size(33, 47), cv::Size(101, 32), cv::Size(64, 99)}) {
        cv::Mat1b picture(size);
        random.fill(picture, cv::RNG::UNIFORM, 0, 256);
        const Pyramid pyramid(picture);
        cv::Mat1b expected = picture;
        for (int level = 1; level < pyramid.Levels(); ++level) {
            cv::pyrDown(expected, expected);
            EXPECT_EQ(cv::countNonZero(pyramid[level] != expected), 0) << size << " level " << level;
        }
        EXPECT_GE(pyramid.Levels(), 2) << size;
    }
}

}  // namespace
}  // namespace arshow::targets
