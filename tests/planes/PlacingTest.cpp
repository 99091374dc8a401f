/*
 * Plays whole commands in a simulated room and checks where the show ends up once the user has
 * picked a spot. The usual path is to start a sample, aim so that the reticle lands on a surface,
 * then tap or press Space, after which the placed show is found under AllObjects. Aim takes points
 * of the room, measured from the floor, while objects report world positions, whose origin is
 * where the device started, 1.5 m up: the floor point {1, 0, 1} is {1, -1.5, 1} there.
 */
#include "planes/PlanePlay.h"
#include "render/Graphics.h"
#include "support/MediaFiles.h"
#include "support/Near.h"
#include "support/Pixels.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const Vector2 kBareScreen{90, 100};

// The show's forward axis points away from the user: placed toward {1, 0, 1} from the start, it is
// about {0.71, 0, 0.71}.
TEST(Placing, TheShowStandsUprightOnTheFloorAndFacesTheUser) {
    for (const char* sample : kFloorSamples) {
        SCOPED_TRACE(sample);
        PlanePlay play;
        play.Start(SampleCommand(sample));
        play.Aim({1, 0, 1});
        play.Tap(kBareScreen);
        const auto all = play.Object("AllObjects");
        EXPECT_THAT(all->Position(), IsCloseTo({1, -1.5f, 1}, 0.01f));
        EXPECT_THAT(all->Up(), IsCloseTo(kUp, 0.001f));
        EXPECT_THAT(all->Forward(), IsCloseTo(Normalized({1, 0, 1}), 0.001f));
        EXPECT_THAT(play.Object("lighthouse")->WorldScale(), IsCloseTo({1, 1, 1}));

        // There is one placement, and looking away undoes nothing.
        play.Aim({-1, 0, -1});
        play.Tap(kBareScreen);
        play.Aim({0, 3, -1});
        EXPECT_THAT(play.Object("lighthouse")->Position(), IsCloseTo({1, -1.5f, 1}, 0.01f));
        EXPECT_TRUE(play.IsShown("lighthouse"));
        EXPECT_FALSE(play.IsShown("PlaneTarget") || play.IsShown("TipAnimator") || play.IsShown("Hand"));
        EXPECT_THAT(play.Errors(), IsEmpty());
    }
}

// Follows the rise frame by frame. The slab has to count as shown while no red pixel is on screen,
// so the zero comes from the mask and not from a missing object.
TEST(Placing, AModelRisesOutOfTheMaskWhereItWillStand) {
    PlanePlay play;
    play.AddFile("slab.gltf", TwoFacedModel());
    play.Start(PosterCommand(
        {AssetJson("slab", "gltf", R"({"modelName": "slab.gltf", "isStartAnimation": true})",
                   R"("position": "0.1,0,0")")},
        R"("slab")",
        R"("scanMode": "PlaneTrack", "scanInfo": {"planeType": "horizontal", "assetName": ["slab"]})"));
    play.Aim({1, 0, 1});
    play.Tap(kBareScreen);
    const auto slab = play.Object("slab");
    const Vector3 place = play.Object("AllObjects")->PointToWorld({0.1f, 0, 0});
    // The show faces the user, so the far side is along its forward axis.
    const Vector3 away = play.Object("AllObjects")->Forward();
    const auto red = [&] {
        return CountPixels(Graphics::Get().ReadScreen(),
                           [](Color color) { return IsNearColor(color, kRed); });
    };
    // For the first half of the rise it is still behind the mask, on the far side of its place.
    for (int frame = 0; frame < 30; ++frame) {
        ASSERT_TRUE(slab->IsShown()) << frame;
        // Normalizing drops the distance, so this checks the direction alone: along the floor,
        // straight away from the user, with no upward part.
        EXPECT_THAT(Normalized(slab->Position() - place), IsCloseTo(away, 0.01f)) << frame;
        EXPECT_EQ(red(), 0) << frame;
        play.Wait();
    }
    play.Wait(1.5f);
    EXPECT_THAT(slab->Position(), IsCloseTo(place, 0.01f));
    EXPECT_GT(red(), 100);
    EXPECT_FALSE(play.IsShown("MaskPlane"));
}

TEST(Placing, TheReticleGivesWayToTheTipWhenItLeavesTheView) {
    for (const char* sample : kFloorSamples) {
        SCOPED_TRACE(sample);
        PlanePlay play;
        play.Start(SampleCommand(sample));
        play.Aim({0, 0, 1});
        EXPECT_TRUE(play.IsShown("PlaneTarget") && play.IsShown("Hand") && !play.IsShown("TipAnimator"));
        // Looks from 1.5 m up toward 3 m, so the view's centre meets no floor and the tap has no
        // place to use.
        play.Aim({0, 3, 2});
        EXPECT_TRUE(!play.IsShown("PlaneTarget") && !play.IsShown("Hand") && play.IsShown("TipAnimator"));
        play.Tap(kBareScreen);
        EXPECT_FALSE(FindByPath("AllObjects"));
        play.Aim({0, 0, 1});
        play.HitKey(Key::Space);
        EXPECT_TRUE(play.IsShown("AllObjects/lighthouse"));
    }
}

TEST(Placing, ATouchPlacesOnlyOnceItIsOffTheWidgets) {
    PlanePlay play;
    play.Start(SampleCommand("plane"));
    play.Aim({0, 0, 1});
    // The finger goes down on a button, so holding it there places nothing; the same touch places
    // once it has slid to bare screen. It must not act as Back either, hence the single status
    // below.
    play.Press("Back");
    play.Wait(0.1f);
    EXPECT_FALSE(FindByPath("AllObjects"));
    play.Move(kBareScreen, 0.1f);
    play.Lift();
    EXPECT_TRUE(play.IsShown("AllObjects/lighthouse"));
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH"));
}

TEST(Placing, SkipsUnknownNamesAndLeavesWhatFollowsTheDeviceWithTheCamera) {
    PlanePlay play;
    // Each pair replaces a piece of the sample's text: the first puts an unknown name ahead of the
    // real one, the second adds the follow flag in front of the tips.
    play.Start(SampleCommand("plane", {{R"(["lighthouse"])", R"(["absent", "lighthouse"])"},
                                       {R"("tips")", R"("isFollowDevice": true, "tips")"}}));
    play.Aim({0, 0, 1});
    play.HitKey(Key::Space);
    EXPECT_TRUE(play.IsShown("Main Camera/lighthouse"));
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(Placing, ARewardAppearsBesideItsGiverTwoMetresFromWhereTrackingStarted) {
    // The sample's lighthouse grants a gem above where it stood.
    const Vector3 above{0, 0.35f, 0};
    for (const char* sample : kFloorSamples) {
        SCOPED_TRACE(sample);
        PlanePlay play;
        play.Start(SampleCommand(sample));
        // This spot is 2 m from the start, the square root of 1.44 + 2.56, so a gem placed from
        // the world's origin would miss the check below by at least that much.
        play.Aim({1.2f, 0, 1.6f});
        play.Tap(kBareScreen);
        play.Tap("lighthouse");
        ASSERT_TRUE(play.IsShown("AllObjects/gem"));
        const auto all = play.Object("AllObjects");
        const Vector3 gem = play.Object("gem")->Position();
        EXPECT_THAT(gem, IsCloseTo(all->PointToWorld(above), 0.01f));
        EXPECT_NEAR(glm::distance(gem, play.Object("lighthouse")->Position()), 0.35f, 0.01f);
        EXPECT_THAT(play.Object("gem")->Up(), IsCloseTo(all->Up(), 0.001f));
        EXPECT_THAT(play.Errors(), IsEmpty());
    }
}

TEST(Placing, ARewardOfAnObjectThatFollowsTheDeviceAppearsInThePlacedShow) {
    PlanePlay play;
    play.AddFile("slab.gltf", TwoFacedModel());
    const auto slab = [](const char* name, const char* more) {
        return AssetJson(name, "gltf", R"({"modelName": "slab.gltf"})", more);
    };
    // The giver hangs on the camera, 0.8 ahead and 0.2 down, while the prize's position counts
    // from the placed show: 0.3 along the right axis of AllObjects.
    play.Start(PosterCommand(
        {slab("giver", R"("isFollowDevice": true, "position": "0,-0.2,0.8", "rewards": ["prize"])"),
         slab("prize", R"("position": "0.3,0,0")")},
        R"("giver")",
        R"("scanMode": "PlaneTrack", "scanInfo": {"planeType": "horizontal", "assetName": ["giver"]})"));
    play.Aim({1.2f, 0, 1.6f});
    play.Tap(kBareScreen);
    play.Tap("giver");
    ASSERT_TRUE(play.IsShown("prize"));
    EXPECT_THAT(play.Object("prize")->Position(),
                IsCloseTo(play.Object("AllObjects")->PointToWorld({0.3f, 0, 0}), 0.01f));
    // The prize has to lie within the 180 by 320 screen, where the user can see it and the tap
    // below can reach it.
    const Vector2 seen = Project(play.Object("prize")->Position());
    EXPECT_TRUE(seen.x > 0 && seen.y > 0 && seen.x < 180 && seen.y < 320) << seen.x << ", " << seen.y;
    play.Tap("prize");
    play.Await("UNITY_GOODGAME_BACK");
}

TEST(Placing, AChestsPrizesComeOutTurnedAsTheChestIs) {
    PlanePlay play;
    play.Start(SampleCommand("chest"));
    play.Aim({1.2f, 0, 1.6f});
    play.Tap(kBareScreen);
    const auto all = play.Object("AllObjects");
    const Vector3 goal = play.Object("RewardTarget")->Position();
    play.Tap("chest");
    play.Wait(2.5f);
    ASSERT_TRUE(play.IsShown("RewardsParent/key") && play.IsShown("RewardsParent/star"));
    // Aimed at {1.2, 0, 1.6}, the show faces {0.6, 0, 0.8}; a parent left along the world's axes
    // would face {0, 0, 1} and fail.
    EXPECT_THAT(play.Object("RewardsParent")->Forward(), IsCloseTo(all->Forward(), 0.001f));
    EXPECT_THAT(play.Object("RewardsParent")->Up(), IsCloseTo(all->Up(), 0.001f));
    EXPECT_THAT(play.Object("RewardsParent")->Position(), IsCloseTo(goal, 0.01f));
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(Placing, ThePlaneTypeChoosesTheSurfaceAndTheTip) {
    struct Case {
        const char* planeType;
        const char* lang;
        bool wall;
        const char* tip;
    };
    // "1" chooses the floor and "2" the wall. "Vertical" with a capital letter gives the floor,
    // and a Chinese tip although the language is en.
    const Case cases[] = {{"1", "en", false, "Please scan the surrounding plane"},
                          {"2", "en", true, "Please scan the surrounding wall"},
                          {"2", "zh_Trad", true, "請 掃 描 周 圍 立 面"},
                          {"2", "zh_Simp", true, "请 扫 描 周 围 立 面"},
                          {"Vertical", "en", false, "请 扫 描 周 围 平 面"}};
    for (const char* sample : {"plane", "plane-vendor"}) {
        for (const auto& [planeType, lang, wall, tip] : cases) {
            SCOPED_TRACE(fmt::format("{} {} {}", sample, planeType, lang));
            PlanePlay play;
            // Aimed before the start, and so steeply that the line meets the wall's plane at 1.5 +
            // 8 * 1.5 = 13.5 m; the tip is therefore what shows first.
            play.Aim({0, 3, 0.5f});
            play.Start(SampleCommand(sample, {{"horizontal", planeType},
                                              {R"("lang": "en")", fmt::format(R"("lang": "{}")", lang)}}));
            play.Wait(0.1f);
            EXPECT_EQ(play.Text("TipAnimator/Tips"), tip);
            EXPECT_EQ(play.IsShown("TipAnimator/Wall"), wall);
            EXPECT_EQ(play.IsShown("TipAnimator/Ground"), !wall);
            play.Aim({0, 0, 1});
            EXPECT_EQ(play.IsShown("PlaneTarget"), !wall);
            // A wall point 2.5 m up, as the wall is 4 m ahead. The reticle answers to the chosen
            // surface and ignores the other.
            play.Aim({0, 2.5f, 4});
            EXPECT_EQ(play.IsShown("PlaneTarget"), wall);
        }
    }
}

TEST(Placing, OnAWallTheStandardSessionTipsTheShowOverAndTheVendorsEngineDoesNot) {
    // With the standard session the show's up axis points out of the wall, back at the user; with
    // the vendor's engine it stays vertical. Position and right axis agree in both, at a height of
    // 2 - 1.5 = 0.5.
    const std::pair<const char*, Vector3> cases[] = {{"plane-wall", -kForward}, {"plane-vendor-wall", kUp}};
    for (const auto& [sample, up] : cases) {
        PlanePlay play;
        play.Start(SampleCommand(sample));
        play.Aim({1, 2, 4});
        EXPECT_THAT(play.Object("PlaneTarget/Mark")->Forward(), IsCloseTo(kForward, 0.001f)) << sample;
        play.HitKey(Key::Space);
        EXPECT_THAT(play.Object("AllObjects")->Position(), IsCloseTo({1, 0.5f, 4}, 0.01f)) << sample;
        EXPECT_THAT(play.Object("AllObjects")->Up(), IsCloseTo(up, 0.001f)) << sample;
        EXPECT_THAT(play.Object("AllObjects")->Right(), IsCloseTo(kRight, 0.001f)) << sample;
    }
}

TEST(MotionPlacing, TheGroundPlaneMovesOnlyWhenItLeavesTheView) {
    PlanePlay play;
    play.Aim({0, 0, 2});
    play.Start(SampleCommand("plane-motion"));
    const auto plane = play.Object("ScanManager/Plane");
    const Vector3 first = plane->Position();
    EXPECT_NEAR(first.y, -1.5f, 0.001f);
    // The scale equals the distance from the origin, where the device is, so the plane keeps its
    // apparent size: at {0, -1.5, 2} it would be 2.5.
    EXPECT_NEAR(plane->LocalScale().x, glm::length(first), 0.001f);

    // A step back keeps the plane in view, so it must stay exactly where it was; the aim to the
    // right below loses it and brings it along.
    play.Aim({0, 0, 1}, Vector3(0, 1.5f, -1));
    EXPECT_EQ(plane->Position(), first);
    play.Aim({2, 0, -1});
    EXPECT_GT(plane->Position().x, 0.5f);
}

TEST(MotionPlacing, AWallEndsTheTaskAsBroken) {
    Play play;
    play.Command(SampleCommand("plane-motion", {{"horizontal", "vertical"}}));
    play.Wait(1);
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_BROKEN"));
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(MotionModes, EndAsBrokenOnADeviceThatLacksWhatTheyNeed) {
    const TempFolder folder;
    const std::vector<std::string> planeModes(std::begin(kFloorSamples), std::end(kFloorSamples));
    const std::vector<std::string> all{"plane", "plane-motion", "plane-vendor", "image-motion"};
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {MakeCountingVideo(folder.Path("feed.mp4"), 5), all},
        {R"({"device": {"motion": false}})", all},
        {R"({"device": {"cameraPermission": false}})", all},
        {R"({"device": {"planes": false}})", planeModes}};
    for (const auto& [camera, samples] : cases) {
        // One player runs the samples in turn, so each must end in a state from which the next can
        // start. Four samples give four UNITY_BROKEN but one error, from plane-vendor.
        Play play({.camera = camera});
        for (const std::string& sample : samples) {
            play.Command(SampleCommand(sample));
            EXPECT_NO_THROW(play.Await("UNITY_BROKEN", 1)) << camera << sample;
        }
        EXPECT_EQ(play.Statuses(), std::vector<std::string>(samples.size(), "UNITY_BROKEN")) << camera;
        // Only the vendor's engine gives a reason.
        EXPECT_THAT(play.Errors(), ElementsAre(testing::StartsWith("The AR engine cannot run: "))) << camera;
    }
}

}  // namespace
}  // namespace arshow
