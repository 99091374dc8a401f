/*
 * Renders prints of known pose with a studio camera, hands the pictures to an ImageTracker and
 * compares what it reports with the truth. Part of the tracker's work runs on the pool, and its
 * outcome shows in a later picture. So the tests wait for the pool after every picture, which
 * makes the number of pictures until a sighting the same on each run. Errors are mostly measured
 * in pixels at the print's corners.
 */
#include <gmock/gmock.h>

#include <opencv2/imgproc.hpp>

#include "core/WorkerPool.h"
#include "vision/image/Studio.h"

namespace arshow {
namespace {

using studio::Poster;
using studio::Print;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// The distance between the tips of two unit vectors is close to their angle in radians as long as
// it is small. A roll about the forward axis does not show in it.
float DegreesBetween(const Pose& a, const Pose& b) {
    return glm::degrees(glm::distance(a.rotation * kForward, b.rotation * kForward));
}

// Checks which target it is and nothing about its pose.
auto Is(int target) { return testing::Field(&Sighting::target, target); }

class ImageTracking : public testing::Test {
protected:
    int Add(const cv::Mat& pixels) {
        return tracker.Add(std::make_shared<TargetPicture>(studio::ToPicture(pixels)));
    }

    /// What is seen in the last of some pictures of the prints.
    std::vector<Sighting> See(const std::vector<Print>& prints, int frames = 1,
                              const studio::Lighting& lighting = {}) {
        std::vector<Sighting> sightings;
        while (frames-- > 0) {
            sightings = tracker.Track(camera.Shoot(prints, lighting));
            // Without the wait, a search could end some pictures later on a busy machine and the
            // counts in the tests would not hold.
            pool.WaitUntilIdle();
        }
        return sightings;
    }

    /// Matches a sighting whose corners lie close to the print's.
    auto Shows(int target, const Print& print, float pixels = 1) const {
        // Holds a copy of the print, because the matcher is used after Shows() has returned.
        const auto error = [this, print](const Sighting& sighting) {
            return camera.CornerError(sighting.pose, print);
        };
        return testing::AllOf(Is(target), testing::ResultOf(error, testing::Lt(pixels)));
    }

    // Declared before the tracker, and so destroyed after it.
    WorkerPool pool;
    ImageTracker tracker;
    // Must stay above the camera, whose initializer uses it.
    const cv::Mat1b backdrop = Poster(100);
    studio::Camera camera{{480, 360}, backdrop};
    const cv::Mat1b poster = Poster(1);
};

TEST_F(ImageTracking, FindsAPictureHoweverItIsSeen) {
    const struct {
        const char* name;
        Size view;
        float width;
        Vector2 offset;
        Vector3 degrees;
        float covered = 0;
        studio::Lighting lighting = {};
    } cases[] = {{"upside down", {320, 240}, 0.5f, {0.1f, 0}, {10, -20, 170}},
                 {"slanted", {480, 360}, 0.5f, {}, {0, 60, 0}},
                 {"slanted the other way", {480, 360}, 0.5f, {}, {0, -60, 0}},
                 {"far, in a portrait view", {720, 1280}, 0.16f, {0.2f, -0.5f}, {25, 0, 90}},
                 {"overfilling", {480, 360}, 2, {0.2f, 0}, {5, 5, 0}},
                 {"half out of view", {480, 360}, 0.6f, {0.5f, 0}, {0, 10, 0}},
                 {"partly covered", {480, 360}, 0.5f, {}, {-15, 0, 0}, 0.4f},
                 {"dim", {480, 360}, 0.5f, {}, {15, 15, 0}, 0, {.gain = 0.2f, .noise = 4}}};
    const int target = Add(poster);
    for (const auto& [name, view, width, offset, degrees, covered, lighting] : cases) {
        // Comes before the print, as Facing() places it for the camera's present view.
        camera = {view, backdrop};
        const Print print{poster, camera.Facing(width, offset, degrees), {}, covered};
        const auto sightings = See({print}, 5, lighting);
        ASSERT_THAT(sightings, ElementsAre(Shows(target, print, 1.5f))) << name;
        EXPECT_LT(DegreesBetween(sightings[0].pose, print.pose), 1.5f) << name;
        // A view without the print must end the sighting at once; the next case then starts with
        // nothing in sight.
        EXPECT_THAT(See({}), IsEmpty()) << name;
    }
}

TEST_F(ImageTracking, TakesFilesOfAnyShapeAndSize) {
    for (const cv::Size size : {cv::Size(96, 72), {1400, 280}, {300, 700}, {2400, 1800}}) {
        const Print print{Poster(2, size),
                          camera.Facing(std::min(0.8, 0.5 * size.aspectRatio()), {}, {10, 10, 0})};
        const int target = Add(print.picture);
        EXPECT_THAT(See({print}, 3), ElementsAre(Shows(target, print))) << size;
        // Leaves one target at a time, so a sighting cannot be of an earlier shape.
        tracker.Remove(target);
    }
}

TEST_F(ImageTracking, FindsACutOutWhoseShapeIsAllInItsAlpha) {
    const cv::Mat1b ink(poster.size(), 0);
    cv::Mat cutOut;
    // The colours are all black and the alpha is the poster inverted. Laid on white this gives the
    // poster again: a grey of 40 becomes an alpha of 215, which lets 40 of the white through.
    cv::merge(std::vector<cv::Mat>{ink, ink, ink, ~poster}, cutOut);
    const int target = Add(cutOut);
    const Print print{poster, camera.Facing(0.5f)};
    EXPECT_THAT(See({print}, 2), ElementsAre(Shows(target, print)));
}

TEST_F(ImageTracking, ThePoseBelongsToThePictureHandedInEvenInFastMotion) {
    const int target = Add(poster);
    const auto poseAt = [&](float frame) {
        return camera.Facing(0.45f, {0.22f * std::sin(frame / 3), 0}, {0, 2 * frame, frame});
    };
    // Starts the search. Its result belongs to this picture, and by frame 1 the print has moved
    // on, so the tracker has to carry the pose over.
    See({{poster, poseAt(0)}});
    for (int frame = 1; frame < 12; ++frame) {
        // The pair of poses spreads the blur over half a frame, evenly around the pose that is
        // expected.
        const Print print{poster, poseAt(frame), {{poseAt(frame - 0.25f), poseAt(frame + 0.25f)}}};
        EXPECT_THAT(See({print}), ElementsAre(Shows(target, print, 3))) << frame;
    }
}

TEST_F(ImageTracking, ShowsAPictureWhereItWasAtThePicturesMomentThroughARollingShutter) {
    const int target = Add(poster);
    // Up to 24 pixels a frame, while the last row is read most of a frame after the first.
    const auto poseAt = [&](float frame) { return camera.Facing(0.45f, {0.3f * std::sin(frame / 6), 0}); };
    for (int frame = 0; frame < 30; ++frame) {
        const studio::Scene scene = [&](float time) {
            // Time counts in frames from the picture's moment, so rows that are read later see the
            // print further on. The check below takes the pose at time 0.
            return std::vector{Print{poster, poseAt(frame + time)}};
        };
        const auto sightings = tracker.Track(camera.Shoot(scene, {.readout = 0.8f}));
        // Tracked by hand here, since See() takes fixed prints and no moving scene; the wait is
        // needed all the same.
        pool.WaitUntilIdle();
        if (frame < 10) continue;  // The readout is learnt from the motion first.
        EXPECT_THAT(sightings, ElementsAre(Shows(target, {poster, poseAt(frame)}, 1.5f))) << frame;
    }
}

TEST_F(ImageTracking, ReportsAPatternLostRatherThanARepeatOff) {
    const cv::Mat1b tiles = studio::Tiles(1, {480, 360});
    const int target = Add(tiles);
    // Found whole, then seen so close that no edge is in view, and then jerked by more than half a tile.
    const auto printAt = [&](float width, float slid) {
        // `slid` counts tiles, each 0.12 of the print's width.
        return Print{tiles, camera.Facing(width, {0.12f * width * slid, 0})};
    };
    ASSERT_THAT(See({printAt(0.6f, 0)}, 3), ElementsAre(Shows(target, printAt(0.6f, 0), 2)));
    // Grows by a tenth a picture, from 0.6 to about 2.28 in 15 pictures, so that the tracker can
    // follow.
    for (float width = 0.6f; width < 2.5f; width *= 1.1f) See({printAt(width, 0)});
    // Each step is 0.6 or 0.7 of a tile. A slide by 0.6 one way looks like 0.4 the other way, so
    // the nearest repeat is the wrong one.
    for (const float jerk : {0.6f, 1.2f, 1.9f, 2.6f}) {
        const Print print = printAt(2.5f, jerk);
        // Seeing nothing passes, as being lost is allowed; a sighting that is off by a tile is
        // not.
        for (const Sighting& sighting : See({print})) EXPECT_THAT(sighting, Shows(target, print, 5)) << jerk;
    }
}

TEST_F(ImageTracking, HoldsAPageOfFinePrintThroughAShakingHand) {
    // Music, whose staves look much alike, is swayed and shaken by a hand that turns the camera back and
    // forth by up to about 20 pixels a frame, blurred by the motion, read out row by row and lit by an
    // exposure that jumps. It must be held as a photograph is.
    camera = {{640, 480}, backdrop};
    for (const int seed : {1, 2}) {
        // A tracker for each page, so that the first page is no target while the second is shown.
        ImageTracker page;
        const cv::Mat1b music = studio::Music(seed);
        page.Add(std::make_shared<TargetPicture>(studio::ToPicture(music)));
        const auto poseAt = [&](float frame) {
            // The slow sway of the hand, to which the quick tremor is added below.
            const Pose held = camera.Facing(0.5f, 0.05f * Vector2(std::sin(frame / 11), std::sin(frame / 13)),
                                            {10 * std::sin(frame / 13), 12 * std::sin(frame / 11), 0});
            const Vector3 tremor(std::sin(frame * 1.7f + seed), std::sin(frame * 2.2f),
                                 0.5f * std::sin(frame * 1.5f));
            const Quaternion turn = FromEuler(1.5f * tremor);
            // The turn applies to the position as well as the rotation, because it is the camera
            // that turns and the page swings around it.
            return Pose{turn * held.position, glm::normalize(turn * held.rotation)};
        };
        int seen = 0;
        constexpr int kFrames = 40, kToFind = 3;
        for (int frame = 0; frame < kFrames; ++frame) {
            const studio::Scene scene = [&](float time) {
                return std::vector{Print{music, poseAt(frame + time)}};
            };
            // Whole-number division makes the gain 0.8 for frames 0 to 14, 1.3 for 15 to 29 and
            // 0.8 again from 30, so the light jumps twice.
            const studio::Lighting lighting{.gain = frame / 15 % 2 ? 1.3f : 0.8f, .noise = 3};
            const auto sightings =
                page.Track(camera.Shoot(scene, {.shutter = 0.3f, .readout = 0.6f, .lighting = lighting}));
            pool.WaitUntilIdle();
            for (const Sighting& sighting : sightings) {
                EXPECT_LT(camera.CornerError(sighting.pose, {music, poseAt(frame)}), 10)
                    << seed << ", " << frame;
                // The first three frames are left for the search and add nothing.
                seen += frame >= kToFind;
            }
        }
        // Of the 37 frames that count, 36 must show the page, so one may be missed.
        EXPECT_GE(seen, kFrames - kToFind - 1) << "music " << seed;
    }
}

TEST_F(ImageTracking, ShowsASliverOfAPlainPictureInACornerOnlyWhereItIs) {
    // A few blobs on flat colour go into a corner of the view, until a quarter of them or less is left, while
    // the hand wanders. Their far corners are then known only roughly, and must not be shown far off; but
    // while the few patches left in view go where the motion takes them, the picture must not flicker.
    camera = {{640, 480}, backdrop};
    for (int seed = 1; seed <= 8; ++seed) {
        // Each picture gets a tracker of its own, so nothing found earlier can help or be mixed
        // up.
        ImageTracker sliver;
        const cv::Mat1b blobs = studio::Blobs(seed);
        sliver.Add(std::make_shared<TargetPicture>(studio::ToPicture(blobs)));
        int seen = 0, lastSeen = -1;
        for (int frame = 0; frame < 60; ++frame) {
            const Print print = camera.IntoACorner(blobs, seed, frame);
            for (const Sighting& sighting : sliver.Track(camera.Shoot({print}))) {
                EXPECT_LT(camera.CornerError(sighting.pose, print), 10)
                    << "blobs " << seed << ", frame " << frame;
                constexpr int kFlicker = 3;  // Frames from one sighting to the next.
                // Last seen in frame 10, a return in frame 12 or 13 is a flicker. In frame 11 it
                // was never away, and from 14 on it counts as lost and found again.
                EXPECT_FALSE(lastSeen >= 0 && frame - lastSeen > 1 && frame - lastSeen <= kFlicker)
                    << "blobs " << seed << " was lost for a moment before frame " << frame;
                lastSeen = frame;
                ++seen;
            }
            pool.WaitUntilIdle();
        }
        EXPECT_GT(seen, 30) << "blobs " << seed;  // Most of the clip.
    }
}

TEST_F(ImageTracking, NeverReportsAPictureThatIsGone) {
    const int target = Add(poster);
    // The other print takes the very same pose, so that only its content tells that the target is
    // gone.
    const Print print{poster, camera.Facing(0.5f)}, other{Poster(2), print.pose};
    See({print});
    // The search ran on the picture before and may well have found the poster there. That must be
    // checked against the new picture before it is reported.
    EXPECT_THAT(See({other}), IsEmpty()) << "it went while it was searched for";
    EXPECT_THAT(See({print}, 2), ElementsAre(Is(target)));
    for (int frame = 0; frame < 3; ++frame) EXPECT_THAT(See({other}), IsEmpty());
    // Once found, it has to be reported in the first picture that it is back in.
    EXPECT_THAT(See({print}), ElementsAre(Is(target)));
}

TEST_F(ImageTracking, ASmallPictureSeenHeadOnStandsStill) {
    Add(poster);
    const Print print{poster, camera.Facing(0.3f)};
    const studio::Lighting noisy{.noise = 5};
    // Six pictures let the pose settle first. With no sighting, at() throws and the test fails.
    Pose before = See({print}, 6, noisy).at(0).pose;
    for (int frame = 0; frame < 15; ++frame) {
        const Pose pose = See({print}, 1, noisy).at(0).pose;
        // Compares neighbouring pictures, so it bounds the jitter from one to the next and not the
        // distance from the true pose.
        EXPECT_LT(camera.CornerError(pose, {poster, before}), 0.05f);
        EXPECT_LT(DegreesBetween(pose, before), 0.1f);
        before = pose;
    }
}

TEST_F(ImageTracking, KeepsAPictureWhenTheFieldOfViewIsWrong) {
    const int target = Add(poster);
    for (int frame = 0; frame < 12; ++frame) {
        CameraPicture picture = camera.Shoot({{poster, camera.Facing(0.6f, {}, {0, 5.0f * frame, 0})}});
        // Replaced after the shot, so the picture and the field of view it claims do not agree. No
        // pose fits exactly then, which is why just the target is checked.
        picture.intrinsics = Intrinsics::FromFieldOfView(picture.intrinsics.size, 80);
        const auto sightings = tracker.Track(picture);
        pool.WaitUntilIdle();
        // The first picture only starts the search.
        if (frame == 0) continue;
        EXPECT_THAT(sightings, ElementsAre(Is(target))) << frame;
    }
}

TEST_F(ImageTracking, FollowsSeveralUpToTheLimit) {
    const Print left{poster, camera.Facing(0.4f, {-0.25f, 0})},
        right{Poster(2), camera.Facing(0.4f, {0.25f, 0})};
    const int first = Add(left.picture), second = Add(right.picture);
    // The right print is followed alone for a while, which makes it the established one although
    // it was added second.
    EXPECT_THAT(See({right}, 15), ElementsAre(Is(second)));
    EXPECT_THAT(See({left, right}, 5), UnorderedElementsAre(Shows(first, left), Shows(second, right)));
    tracker.SetSimultaneous(1);
    // With room for one, the target followed for longer stays and the other is dropped.
    EXPECT_THAT(See({left, right}, 3), ElementsAre(Is(second)));
    tracker.Remove(second);
    // The removal frees the only place, and the first target gets it within two pictures.
    EXPECT_THAT(See({left, right}, 2), ElementsAre(Is(first)));
}

TEST_F(ImageTracking, ForgetsATargetRemovedWhileItIsSearchedFor) {
    const int target = Add(poster);
    Add(Poster(2));
    const Print print{poster, camera.Facing(0.5f)};
    // Leaves a finished search whose result has not been handed out yet.
    See({print});
    tracker.Remove(target);
    // Neither the removed target nor the one that is left, which is not in view, may show up.
    EXPECT_THAT(See({print}), IsEmpty());
}

TEST_F(ImageTracking, TellsApartPicturesThatDifferInOneCorner) {
    // A clone, because a plain copy of a Mat shares its pixels and the patch would change the
    // poster as well.
    const cv::Mat1b sibling = poster.clone();
    Poster(3, {150, 110}).copyTo(sibling(cv::Rect(300, 220, 150, 110)));
    const int first = Add(poster), second = Add(sibling);
    const Pose middle = camera.Facing(0.5f);
    EXPECT_THAT(See({{sibling, middle}}, 2), ElementsAre(Is(second)));
    for (int frame = 0; frame < 4; ++frame) EXPECT_THAT(See({{sibling, middle}}), ElementsAre(Is(second)));
    // The poster takes the sibling's place at the same pose, so most of what is tracked still fits
    // and only the corner tells that the target must change.
    EXPECT_THAT(See({{poster, middle}}, 5), ElementsAre(Is(first)));

    // Clears the view, so that both are searched for anew.
    See({});
    const Print left{sibling, camera.Facing(0.4f, {-0.25f, 0})},
        right{poster, camera.Facing(0.4f, {0.25f, 0})};
    EXPECT_THAT(See({left, right}, 3), UnorderedElementsAre(Shows(first, right), Shows(second, left)));
}

TEST_F(ImageTracking, OutlastsUselessCameraPictures) {
    const int target = Add(poster);
    const Print print{poster, camera.Facing(0.5f)};
    for (const Size& size : {Size(0, 0), {1, 1}, {300, 2}, {480, 360}}) {
        // Found afresh each time, so that every useless picture arrives while a target is being
        // followed.
        EXPECT_THAT(See({print}, 2), ElementsAre(Is(target)));
        const auto black = std::make_shared<Picture>(size, PixelFormat::Grey);
        // The sizes go from no pixels at all, through ones too small to hold a pattern, to a full
        // view that is merely black.
        EXPECT_THAT(tracker.Track({black, Intrinsics::FromFieldOfView(size, 60)}), IsEmpty());
        pool.WaitUntilIdle();
    }
}

TEST_F(ImageTracking, GivesTheSamePosesOnEveryRun) {
    const auto run = [&] {
        camera = {{320, 240}, backdrop};
        const int target = Add(poster);
        const Pose pose = See({{poster, camera.Facing(0.5f, {}, {20, 10, 5})}}, 3).at(0).pose;
        // Lets the second run start with a new search instead of a known pose.
        tracker.Remove(target);
        return std::pair(pose.position, pose.rotation);
    };
    // Compared exactly, without a tolerance: the order in which workers finish must not change a
    // single bit.
    EXPECT_TRUE(run() == run());
}

}  // namespace
}  // namespace arshow
