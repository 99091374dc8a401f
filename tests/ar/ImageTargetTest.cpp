/*
 * Shows simulated posters to the image tracker and checks which of them anchors the world, with
 * and without motion tracking. ImageRig collects the events of its targets as text, so a test can
 * compare what happened in order and then empty the list with TakeEvents. Looking and walking move
 * the simulated device in the room's metres, while expected positions are in the world that the
 * targets define.
 */
#include "ar/ImageTarget.h"

#include "ar/Rig.h"
#include "media/Pictures.h"
#include "support/TempFolder.h"

namespace arshow {
namespace {

const std::string kHarbour = SAMPLE_ROUTE "/poster.jpg";
const std::string kStars = SAMPLE_ROUTE "/poster-stars.jpg";

Poster Hanging(const std::string& file, float x) {
    return {.at = {x, 1.5f, 4},
            .width = 0.8f,
            .picture = std::make_shared<Picture>(DecodePicture(ReadFile(file), file))};
}

/// Two posters of 0.8 m hang one metre apart, behind the user's back.
struct ImageRig : Rig {
    explicit ImageRig(bool motion)
        : Rig({.start = {.look = {1, 1.5f, -4}},
               .posters = {Hanging(kHarbour, 0), Hanging(kStars, 1)},
               .device = {.motion = motion}}) {
        // The motion source is added first and so is preferred; with motion switched off in the
        // device the session falls back to the camera.
        top->Add<MotionFrameSource>();
        top->Add<CameraFrameSource>();
    }

    Ref<ImageTarget> Target(const std::string& name, const std::string& file, float scale) {
        const auto target = SceneObject::Create(name)->Add<ImageTarget>();
        target->loaded.Listen(
            target, [this, name](bool good) { events.push_back(name + (good ? " loaded" : " failed")); });
        target->found.Listen(target, [this, name] { events.push_back(name + " found"); });
        target->lost.Listen(target, [this, name] { events.push_back(name + " lost"); });
        target->Load(tracker, "file://" + file, scale);
        // Gives the loading time to finish, so that the events of targets loaded one after another
        // keep that order.
        Run(3);
        return target;
    }

    std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

    Ref<ArSession> session = top->Add<ArSession>();
    Ref<ImageTargetTracker> tracker = top->Add<ImageTargetTracker>();
    std::vector<std::string> events;
};

using testing::ElementsAre;

TEST(ImageTarget, TheFirstFoundDefinesTheWorldForAsLongAsItIsSeen) {
    ImageRig rig(false);
    // The scale is the poster's width in world units, and 0 counts as 1. Both posters are 0.8 m
    // wide, so here 0.8 m in the room becomes 1 unit.
    const auto harbour = rig.Target("harbour", kHarbour, 0), stars = rig.Target("stars", kStars, 1);
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("harbour loaded", "stars loaded"));
    EXPECT_FLOAT_EQ(*harbour->AspectRatio(), 4 / 3.0f);

    rig.Look({1.4f, 1.9f, 2.8f}, {1.2f, 1.5f, 4});
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("stars found"));
    EXPECT_FALSE(harbour->Self()->IsActive());
    // From the stars at (1, 1.5, 4) the device is (0.4, 0.4, -1.2) m away; divided by 0.8 that is
    // (0.5, 0.5, -1.5).
    EXPECT_THAT(rig.camera->Position(), IsCloseTo({0.5f, 0.5f, -1.5f}, 0.02f));

    // Both posters are in view now. The stars were found first and stay at the origin, so the
    // harbour, one metre to the left, lies at -1 / 0.8 = -1.25.
    rig.Walk({0.6f, 1.5f, 2}, {0.5f, 1.5f, 4});
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("harbour found"));
    EXPECT_THAT(stars->Self()->Position(), IsCloseTo({0, 0, 0}));
    EXPECT_THAT(harbour->Self()->Position(), IsCloseTo({-1.25f, 0, 0}, 0.04f));

    // With the stars out of view the harbour takes over the origin, and the camera's position is
    // measured from it.
    rig.Walk({-0.4f, 1.5f, 2.8f}, {-0.2f, 1.5f, 4});
    EXPECT_THAT(rig.TakeEvents(), ElementsAre("stars lost"));
    EXPECT_FALSE(stars->Self()->IsActive());
    EXPECT_THAT(harbour->Self()->Position(), IsCloseTo({0, 0, 0}));
    EXPECT_THAT(rig.camera->Position(), IsCloseTo({-0.5f, 0, -1.5f}, 0.02f));

    rig.session->Stop();
    // Turning away from the harbour would count as losing it, but a stopped session reports
    // nothing more.
    rig.Look({0, 1.5f, 0}, {0, 1.5f, -4});
    EXPECT_THAT(rig.TakeEvents(), testing::IsEmpty());
}

TEST(ImageTarget, WithMotionTheWorldStaysWithTheFirstFoundForGood) {
    ImageRig rig(true);
    // A scale equal to the real width makes one world unit a metre.
    const auto harbour = rig.Target("harbour", kHarbour, 0.8f), stars = rig.Target("stars", kStars, 0.8f);
    harbour->activeWhen = ActiveWhen::OnceTracked;
    rig.Look({-0.4f, 1.5f, 2.8f}, {-0.2f, 1.5f, 4});
    // The harbour is out of view here but remains the origin, because motion tracking carries the
    // world on. OnceTracked keeps its object active, and the stars appear one metre to its right.
    rig.Look({1.4f, 1.5f, 2.8f}, {1.2f, 1.5f, 4});
    EXPECT_FALSE(harbour->IsTracked());
    EXPECT_TRUE(harbour->Self()->IsActive());
    EXPECT_THAT(stars->Self()->Position(), IsCloseTo({1, 0, 0}, 0.02f));

    // Neither poster is in view, so this pose comes from motion alone: (-1, 1, 1) minus the
    // harbour's (0, 1.5, 4).
    rig.Look({-1, 1, 1}, {0, 1, -4});
    EXPECT_THAT(rig.camera->Position(), IsCloseTo({-1, -0.5f, -3}, 0.02f));
}

// The three fail at different points: no file, a file that is no picture, and a well-formed
// picture that offers nothing to track. None of them may keep the next from being tried.
TEST(ImageTarget, FailsToLoadWhatCannotBeTracked) {
    const TempFolder folder;
    ImageRig rig(false);
    rig.Target("absent", folder.Path("absent.png"), 1);
    const auto broken = rig.Target("broken", folder.Write("broken.png", "no picture"), 1);
    const auto blank =
        rig.Target("blank", folder.Write("blank.png", EncodePng(Picture({200, 200}, PixelFormat::Rgb))), 1);
    EXPECT_THAT(rig.events, ElementsAre("absent failed", "broken failed", "blank failed"));
    EXPECT_FALSE(blank->AspectRatio());
    EXPECT_THAT(blank->Failure(), testing::Not(testing::IsEmpty()));
    EXPECT_THAT(broken->Failure(), testing::HasSubstr("broken.png"));
}

}  // namespace
}  // namespace arshow
