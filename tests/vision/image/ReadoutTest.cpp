#include <gtest/gtest.h>

#include "vision/image/Readout.h"
#include "vision/image/Studio.h"

namespace arshow::targets {
namespace {

constexpr double kShare = 0.7;
/// Where the target is at the picture's moment.
Placement Middle() { return {{RotationBy({0.3, -0.2, 0.1}), {0.1, 0, 1.5}}}; }

Frame PosterFrame() {
    const Size size{640, 480};
    return Frame({std::make_shared<Picture>(studio::ToPicture(studio::Poster(1, {size.x, size.y}))),
                  Intrinsics::FromFieldOfView(size, 60)});
}

/// A target that stands at Middle() at the picture's moment and moves by `motion` in a frame: each place is
/// seen in the row that is read at the moment when it is there.
Alignment SeenMoving(const Change& motion, const Frame& frame) {
    const double rows = frame.pyramid[0].rows;
    Alignment alignment{Middle()};
    for (double u = -0.45; u < 0.5; u += 0.1) {
        for (double v = -0.35; v < 0.4; v += 0.1) {
            cv::Vec2d pixel = Apply(frame.camera * Middle().ToCamera(), {u, v});
            for (int step = 0; step < 10; ++step) {
                const double time = kShare * (pixel[1] / rows - 0.5);
                pixel = Apply(frame.camera * (Middle() + motion * time).ToCamera(), {u, v});
            }
            alignment.observations.push_back({{u, v}, pixel, cv::Matx22d::eye()});
        }
    }
    return alignment;
}

TEST(Readout, LearnsTheShareOfAFrameThatReadingTheRowsTakes) {
    const Frame frame = PosterFrame();
    const Change motion(0.01, 0.02, 0, 0.04, -0.02, 0.01, 0, 0);  // In a frame.
    const Alignment alignment = SeenMoving(motion, frame);

    Readout readout;
    Fit fit;
    for (int picture = 0; picture < 10; ++picture) {
        fit = readout.Undo(alignment, Middle() + motion * -1.0, motion, frame);
    }
    EXPECT_NEAR(readout.Share(), kShare, 0.02);
    const Change error = fit.placement - Middle();
    EXPECT_LT(cv::norm(error), 1e-3) << error;
}

TEST(Readout, UndoesTheShearOfAPictureFoundAgainBeforeItsMotionIsKnown) {
    const Frame frame = PosterFrame();
    // The share is learnt while the target is followed; then it is lost, and found again moving otherwise.
    Readout readout;
    const Change steady(0.01, 0.02, 0, 0.04, -0.02, 0.01, 0, 0);
    for (int picture = 0; picture < 10; ++picture)
        readout.Undo(SeenMoving(steady, frame), Middle() + steady * -1.0, steady, frame);
    ASSERT_NEAR(readout.Share(), kShare, 0.02);

    const Alignment found = SeenMoving({-0.02, 0.01, 0.01, -0.05, 0.03, 0, 0, 0}, frame);
    const Change error = readout.Undo(found, std::nullopt, std::nullopt, frame).placement - Middle();
    const Change still = FitRigidly(Middle(), found.observations, frame.camera).placement - Middle();
    EXPECT_LT(cv::norm(error), cv::norm(still) / 10) << error << still;
}

TEST(Readout, HoldsThePictureWhereItWasWhenAShakingHandTurnsTheCameraBack) {
    const Size size{640, 480};
    const Frame frame({std::make_shared<Picture>(studio::ToPicture(studio::Poster(1, {size.x, size.y}))),
                       Intrinsics::FromFieldOfView(size, 60)});
    const Placement middle{{RotationBy({0.2, -0.1, 0.05}), {0.05, 0.05, 1.2}}};
    constexpr double kShare = 0.6;
    // As the camera turns by this in a frame, the target turns with it about the camera.
    const auto turned = [](const Placement& placement, cv::Vec3d turn) {
        const cv::Matx33d by = RotationBy(turn);
        return Placement{{by * placement.pose.rotation, by * placement.pose.translation}};
    };
    const cv::Vec3d turn(0.004, -0.012, 0.002);

    // Seen only in a small part, as a picture whose detail lies in one place is, and a little off.
    const auto seen = [&](const Placement& at, cv::Vec3d turning) {
        cv::RNG random(7);
        Alignment alignment{at};
        for (double u = 0.1; u < 0.46; u += 0.05) {
            for (double v = -0.05; v < 0.3; v += 0.05) {
                cv::Vec2d pixel = Apply(frame.camera * at.ToCamera(), {u, v});
                for (int step = 0; step < 10; ++step) {
                    const double time = kShare * (pixel[1] / size.y - 0.5);
                    pixel = Apply(frame.camera * turned(at, turning * time).ToCamera(), {u, v});
                }
                pixel += cv::Vec2d(random.gaussian(0.1), random.gaussian(0.1));
                alignment.observations.push_back({{u, v}, pixel, cv::Matx22d::eye() * 100});
            }
        }
        return alignment;
    };
    const auto worstCorner = [&](const Placement& placement, const Placement& truth) {
        double worst = 0;
        for (const cv::Vec2d& corner : {cv::Vec2d(-0.5, -0.375), cv::Vec2d(0.5, -0.375),
                                        cv::Vec2d(0.5, 0.375), cv::Vec2d(-0.5, 0.375)}) {
            const cv::Vec2d off = Apply(frame.camera * placement.ToCamera(), corner) -
                                  Apply(frame.camera * truth.ToCamera(), corner);
            worst = std::max(worst, cv::norm(off));
        }
        return worst;
    };

    // The share is learnt while the camera turns steadily; then the hand turns it back, faster.
    Readout readout;
    const Placement steadily = turned(middle, -turn);
    const Change steadyMotion = steadily - turned(steadily, -turn);
    for (int picture = 0; picture < 10; ++picture)
        readout.Undo(seen(steadily, turn), turned(steadily, -turn), steadyMotion, frame);
    ASSERT_NEAR(readout.Share(), kShare, 0.05);
    const Placement back = turned(steadily, -2 * turn);
    const Fit fit = readout.Undo(seen(back, -2 * turn), steadily, steadyMotion, frame);

    // The motion may cost as much again as the pixels' own errors do in a picture that stands still.
    const double still =
        worstCorner(FitRigidly(back, seen(back, {}).observations, frame.camera).placement, back);
    EXPECT_LT(worstCorner(fit.placement, back), 2 * still) << still;
}

}  // namespace
}  // namespace arshow::targets
