/*
 * Tests the collecting panel as a whole: what it shows as the picture is found and lost, what a
 * reset brings back, and what JSON a save sends. Most tests use the Collecting fixture, which
 * fails if the host was sent an error. Tests that expect an error, or need a screen size of their
 * own, create an Operator themselves.
 */
#include "Operator.h"
#include "TrackCollect/Placements.h"
#include "ui/ICollectUI.h"
#include "widgets/Widgets.h"

namespace arshow {
namespace {

using testing::HasSubstr;

TEST(TaskId, StandsUnquotedOnlyWhenItIsAJsonNumber) {
    // An id goes into the JSON bare only if it follows the JSON grammar for numbers, which rules
    // out "007" and " 7". The long number keeps every digit because it never passes through a
    // numeric type. A missing id gives null, an empty one an empty string. In the last case the
    // quotes are escaped, so the id cannot add a member of its own.
    const std::pair<std::optional<std::string>, const char*> cases[] = {
        {"7", "7"},        {"-1.5e3", "-1.5e3"},  {"90071992547409930001", "90071992547409930001"},
        {{}, "null"},      {"", R"("")"},         {"007", R"("007")"},
        {" 7", R"(" 7")"}, {"true", R"("true")"}, {R"(1,"admin":1)", R"("1,\"admin\":1")"}};
    for (const auto& [id, expected] : cases) EXPECT_EQ(TaskIdJson(id), expected);
}

TEST_F(Collecting, TheShadowPlaneShowsWithThePictureAndIsSavedAfterEveryObject) {
    Collect({Model("宝石", R"("position": "1,2,3")"), Postcard("card", "null")}, R"("card")",
            R"("shadowInfo": {"lightShadows": "Hard"})");
    EXPECT_TRUE(FindByPath("ShadowPlane/Grid")) << "the plane as it is seen while collecting";
    EXPECT_TRUE(IsShown("ShadowPlane"));
    Pick("AssetSelect", "ShadowPlane");
    EXPECT_FALSE(IsShown("CameraPos"));
    // The typed height is still in the expected save below, although Reset is tapped next.
    Enter("YInputField", "-0.5");
    Tap("Reset");

    // Objects come in the order of the command with the plane last. "宝石" is saved with its
    // configured position though the poster does not show it. Only the postcard has a sizeRule,
    // and its null stays null.
    const std::string expected =
        R"({"taskId":7,"data":[{"assetName":"宝石","position":"1,2,3","rotation":"0,0,0","scale":"1,1,1"},)"
        R"({"assetName":"card","position":"0,0,0","rotation":"0,0,0","scale":"1,1,1","sizeRule":null},)"
        R"({"assetName":"ShadowPlane","position":"0,-0.5,0","rotation":"0,0,0","scale":"1,1,1"}]})";
    EXPECT_EQ(Save(), expected);
    // A second save gives the same text, so saving changes nothing that it sends.
    EXPECT_EQ(Save(), expected);
    TurnAway();
    EXPECT_FALSE(IsShown("ShadowPlane"));
}

TEST_F(Collecting, EditsAndTheModeOutlastLosingThePictureButNotAReset) {
    Collect({Model("gem", R"("position": "0.1,0,0")")}, R"("gem")");
    Enter("XInputField", "0.3");
    // Leaves the panel in another mode than the one it opens with, so that the check after the
    // picture returns can tell a kept mode from a fresh one.
    Tap("Group0/Rotate");
    TurnAway();
    EXPECT_FALSE(IsShown("ControlPlane") || IsShown("ShowManager/gem"));

    FacePoster();
    EXPECT_TRUE(IsShown("RotateInputGroup") && !IsShown("PosInputGroup"));
    Tap("Group0/Pos");
    EXPECT_EQ(Numbers(), "0.3 0 0");
    // Reset goes back to the configured 0.1, not to the last edit.
    Tap("Reset");
    EXPECT_EQ(Numbers(), "0.1 0 0");
}

TEST_F(Collecting, AModelsEntryIsNeitherShownAsItsPlacementNorSaved) {
    // Both models move as they enter; the fields and the save must give the placement 0,0,0 and
    // not a point on the way there.
    const std::string rising = R"({"modelName": "gem.glb", "isStartAnimation": true})";
    Collect({AssetJson("a", "gltf", rising), AssetJson("b", "gltf", rising)}, R"("a", "b")");
    EXPECT_EQ(Numbers(), "0 0 0");
    EXPECT_THAT(Save(), HasSubstr(R"("b","position":"0,0,0")"));
    EXPECT_TRUE(IsShown("ShowManager/a"));
}

TEST(ListedName, WithoutAnObjectHidesTheInputs) {
    Operator user;
    user.Command(PosterCommand({Model("gem"), AssetJson("odd", "hologram", "{}")}, "",
                               R"("scanMode": "ImageTrackCollect")"));
    user.Wait(0.5f);
    // Opens the panel directly, as no picture has been found, so its names are listed while no
    // object is chosen.
    CollectUI().ShowControlPlane();
    user.Pick("AssetSelect", "odd");
    EXPECT_FALSE(user.IsShown("PosInputGroup"));
    user.Tap("Group0/Scale");
    user.Tap("Reset");
    EXPECT_FALSE(user.IsShown("ScaleInputGroup"));
    // The scale mode tapped while "odd" was chosen had no inputs to show; it takes effect once a
    // name with an object is picked.
    user.Pick("AssetSelect", "gem");
    EXPECT_TRUE(user.IsShown("ScaleInputGroup"));
    EXPECT_THAT(user.Errors(), testing::ElementsAre(HasSubstr("hologram")));
}

TEST(CollectingPictures, AnUnnamedPictureIsReportedAndTheSceneStays) {
    Operator user;
    user.Collect({Model("gem")}, "", R"("scanInfo": {"images": [{"imageName": ""}]})");
    EXPECT_THAT(user.Sent("U3d_DebugLog"), testing::ElementsAre("Recognition image loading failed"));
    EXPECT_THAT(user.Errors(), testing::ElementsAre(HasSubstr("scanInfo.images[0].imageName is missing")));
    EXPECT_TRUE(user.IsShown("Canvas/Line"));
}

TEST_F(Collecting, TheBarSlidesAwayAndLeavesItsSwitch) {
    Collect({Model("gem")}, R"("gem")");
    const float height = Object("Bottom")->Position().y;
    // The first tap sends the bar as far below the screen's edge as it stood above it, and the
    // second brings it back. The switch has to stay above the edge both times, or the bar could
    // not be recalled.
    for (const float expected : {-height, height}) {
        Tap("Bottom/Switch");
        Wait(0.25f);
        EXPECT_NEAR(Object("Bottom")->Position().y, expected, 0.01f);
        EXPECT_GT(Aim("Bottom/Switch").y, 0);
    }
}

TEST(LongAssetList, ScrollsToItsEndAndLeavesTheTopButtonsFree) {
    // One upright and one wide screen, both too small for thirty rows.
    for (const Size& screen : {Size(180, 320), Size(320, 144)}) {
        Operator user({.screen = screen});
        std::vector<std::string> assets;
        assets.reserve(30);
        for (int i = 0; i < 30; ++i)
            assets.push_back(Model(fmt::format("gem{}", i), fmt::format(R"("position": "{}")", i)));
        user.Collect(assets, "");

        user.Tap("AssetSelect");
        for (const char* button : {"Canvas/Back", "Save", "Reset", "Content/gem0"}) {
            // The topmost graphic at the button's centre must be the button itself; an open list
            // lying over it would be hit instead.
            const auto hit = Widgets::Get().GraphicAt(Aim(button));
            EXPECT_TRUE(hit && hit->Self() == user.Object(button)) << button;
        }
        // Taken before scrolling, since gem0 moves away with the list while the finger has to
        // start at the same place each time.
        const Vector2 first = Aim("Content/gem0");
        for (int i = 0; i < 6; ++i) {
            user.Press(first);
            user.Move(first + Vector2(0, 100), 0.1f);
            user.Lift();
        }
        user.Tap("Content/gem29");
        // The single number "29" in the command stands for all three axes.
        EXPECT_EQ(user.Numbers(), "29 29 29");
        EXPECT_FALSE(user.IsShown("AssetSelect/Content"));
    }
}

}  // namespace
}  // namespace arshow
