#include <gtest/gtest.h>

#include "vision/image/Readout.h"
#include "vision/image/Studio.h"

namespace arshow::targets {
namespace {

TEST(Readout, LearnsTheShareOfAFrameThatReadingTheRowsTakes) {
    const Size size{640, 480};
    const Frame frame({std::make_shared<Picture>(studio::ToPicture(studio::Poster(1, {size.x, size.y}))),
                       Intrinsics::FromFieldOfView(size, 60)});
    const Placement middle{{RotationBy({0.3, -0.2, 0.1}), {0.1, 0, 1.5}}};
    const Change motion(0.01, 0.02, 0, 0.04, -0.02, 0.01, 0, 0);  // In a frame.
    constexpr double kShare = 0.7;

    // Each place is seen in the row that is read at the moment when it is there.
    Alignment alignment{middle};
    for (double u = -0.45; u < 0.5; u += 0.1) {
        for (double v = -0.35; v < 0.4; v += 0.1) {
            cv::Vec2d pixel = Apply(frame.camera * middle.ToCamera(), {u, v});
            for (int step = 0; step < 10; ++step) {
                const double time = kShare * (pixel[1] / size.y - 0.5);
                pixel = Apply(frame.camera * (middle + motion * time).ToCamera(), {u, v});
            }
            alignment.observations.push_back({{u, v}, pixel, cv::Matx22d::eye()});
        }
    }

    Readout readout;
    Fit fit;
    for (int picture = 0; picture < 10; ++picture) {
        fit = readout.Undo(alignment, middle + motion * -1.0, motion, frame);
    }
    EXPECT_NEAR(readout.Share(), kShare, 0.02);
    const Change error = fit.placement - middle;
    EXPECT_LT(cv::norm(error), 1e-3) << error;
}

}  // namespace
}  // namespace arshow::targets
