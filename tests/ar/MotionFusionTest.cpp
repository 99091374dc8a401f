/*
 * Feeds MotionFusion pairs of poses, the device's motion and the picture as the camera sees it,
 * and checks the camera pose it derives in the picture's space. The picture stands at an arbitrary
 * pose in the motion's space, so mixing up the two spaces would show.
 */
#include "ar/MotionFusion.h"

#include <random>

#include "support/Near.h"

namespace arshow {
namespace {

constexpr float kWidth = 0.8f;
const Pose kPicture{{1, 0.2f, 3}, FromEuler({10, 40, 0})};

/// The device's motion when the camera stands at a point of the picture's space, in metres.
Pose Standing(Vector3 at) { return kPicture * Pose{at, LookRotation(-at)}; }

// The position is given in widths of the picture, not in metres, since an image alone does not
// tell its size; the error is in metres along the camera's axes.
Pose Seen(const Pose& motion, Vector3 error = {}) {
    const Pose seen = motion.Inverse() * kPicture;
    return {(seen.position + error) / kWidth, seen.rotation};
}

TEST(MotionFusion, KeepsTheWorldOnThePictureWhateverScaleItWasGiven) {
    for (const float scale : {kWidth, 1.0f, 0.2f, 5.0f}) {
        MotionFusion fusion(scale);
        for (int i = 0; i < 30; ++i) {
            // The sideways steps, 0.58 m in all, let the real size be worked out from the motion.
            const Pose motion = Standing({0.02f * i, 0, -1});
            fusion.Add(motion, Seen(motion));
        }
        const Vector3 farOff{-1, 0.5f, -2};
        EXPECT_THAT(fusion.CameraPose(Standing(farOff)).position / scale, IsCloseTo(farOff / kWidth, 0.01f))
            << scale;
    }
}

TEST(MotionFusion, NoiseNeitherShakesTheWorldNorWearsItsSizeAway) {
    MotionFusion fusion(kWidth);
    std::mt19937 chance(1);
    std::uniform_real_distribution<float> noise(-0.01f, 0.01f);
    const Pose motion = Standing({0, 0, -2});
    for (int i = 0; i < 3000; ++i) fusion.Add(motion, Seen(motion, {0, 0, noise(chance)}));
    EXPECT_THAT(fusion.CameraPose(motion).position, IsCloseTo({0, 0, -2}, 0.003f));
    // Two metres aside, an error in the learnt size would show as a shift.
    EXPECT_THAT(fusion.CameraPose(Standing({2, 0, -2})).position, IsCloseTo({2, 0, -2}, 0.003f));
}

TEST(MotionFusion, ThePictureCorrectsTheMotionsDrift) {
    MotionFusion fusion(kWidth);
    const Pose motion = Standing({0, 0, -1}), drifted = Pose{{0.03f, 0, 0}, FromEuler({0, 2, 0})} * motion;
    for (int i = 0; i < 30; ++i) fusion.Add(motion, Seen(motion));
    // The motion now claims 3 cm and 2 degrees too much, while the picture is still seen from the
    // same place.
    for (int i = 0; i < 90; ++i) fusion.Add(drifted, Seen(motion));
    EXPECT_THAT(fusion.CameraPose(drifted).position, IsCloseTo({0, 0, -1}, 0.002f));
}

}  // namespace
}  // namespace arshow
