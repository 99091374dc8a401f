/*
 * Plays whole shows made of small models and checks them from loading to ending: faulty assets,
 * rewards, tips, the rise through the mask, objects that follow the device, and shadows. The
 * fixture adds a red box as a bundle, so most tests can build assets with Box and find them on the
 * screen by counting red pixels. Start is used for shows that are to load and Command for those
 * that are to fail. Messages to the host pile up within a test, so loops over cases compare just
 * the new ones or count them up.
 */
#include <fmt/core.h>

#include <filesystem>

#include "bridge/JsonFormate.h"
#include "kit/Play.h"
#include "render/Light.h"
#include "scene/Template.h"
#include "show/MegaObjectBasic.h"
#include "show/ModelBasic.h"
#include "show/ModelControl.h"
#include "support/Near.h"
#include "support/Pixels.h"
#include "support/Zip.h"
#include "ui/LightControl.h"

namespace arshow {
namespace {

using namespace testing;

// The material is unlit, so the box keeps its pure red whatever light the show has and can be
// counted by colour.
constexpr const char* kRedBox = R"({"name": "Box", "children": [{"name": "Body", "scale": 0.3, "components": [
    {"type": "MeshRenderer", "mesh": "cube", "material": {"color": "#ff0000", "shading": "Unlit"}}]}]})";

/// A model that declares two gigabytes of points.
constexpr const char* kSwollenModel = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
    "nodes": [{"mesh": 0}], "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "accessors": [{"type": "VEC3", "componentType": 5126, "count": 180000000}]})";

// The two extra texts go to different places: more becomes members of the asset itself, while info
// is added inside assetInfo behind modelName and so must start with a comma.
std::string Box(const std::string& name, const std::string& more = "", const std::string& info = "") {
    return AssetJson(name, "normalmodel", R"({"modelName": "box")" + info + "}", more);
}

struct Show : testing::Test, Play {
    Show() { AddBundle("box", kRedBox); }

    // Reads the whole screen anew at each call, so the count belongs to the frame last drawn. Zero
    // means that nothing of that colour is visible, though the object may well be active.
    int PixelsOf(Color wanted) const {
        return CountPixels(desktop.player.ReadScreen(),
                           [&](Color color) { return IsNearColor(color, wanted); });
    }
    int RedPixels() const { return PixelsOf(kRed); }
};

TEST_F(Show, AFaultyAssetGivesOneErrorThatNamesIt) {
    // The first 60 bytes of the good box bundle, so the file begins properly and then breaks off.
    AddFile("cut", AsText(ReadFile(Path("resource/sample/box"))).substr(0, 60));
    AddBundle("typo", R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Wobble"}]}]})");
    AddBundle("inside-out", R"({"name": "A", "components": [{"type": "BoxCollider", "size": [1, -1, 1]}]})");
    AddBundle("planet", R"({"name": "A", "components": [{"type": "SphereCollider", "radius": 1e9}]})");
    AddFile("loop.gltf",
            R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"children": [0]}]})");
    // A model that is fine but for where it lies, reached through a link in the route.
    const std::string outside =
        TestData::Write("outside/star.glb", ReadFile(Path("resource/sample/star.glb")));
    // The link leads to the root folder, so "outdir" followed by the absolute path of the copy
    // reaches an existing, sound model. It must be refused all the same, because it lies outside
    // the route.
    std::filesystem::create_symlink("/", Path("resource/sample/outdir"));
    struct Case {
        std::vector<std::string> assets;
        std::string named;
        bool ends = false;
    };
    const Case cases[] = {
        {{AssetJson("a", "gltf", R"({"modelName": "loop.gltf"})")}, "loop.gltf", true},
        {{AssetJson("a", "gltf", R"({"modelName": "../sample/star.glb"})")}, "star.glb", true},
        {{AssetJson("a", "gltf", fmt::format(R"({{"modelName": "outdir{}"}})", outside))},
         "outdir" + outside,
         true},
        {{AssetJson("a", "simplemodel", R"({"modelName": "cut"})")}, "cut", true},
        {{AssetJson("a", "simplemodel", R"({"modelName": "typo"})")}, "Wobble", true},
        {{AssetJson("a", "simplemodel", R"({"modelName": "inside-out"})")}, "size", true},
        {{AssetJson("a", "simplemodel", R"({"modelName": "planet"})")}, "radius", true}};
    std::size_t errors = 0;
    for (const Case& row : cases) {
        Command(PosterCommand(row.assets, ""));
        Wait(0.3f);
        // One error per row, though the same fault also ends the task and sends a debug line.
        ASSERT_THAT(Errors(), SizeIs(++errors)) << row.named;
        EXPECT_THAT(Errors().back(), HasSubstr(row.named));
        // Take removes the message it finds, so a word left by one row cannot satisfy the next.
        EXPECT_EQ(desktop.mailbox.Take("UNITY_BACK").has_value(), row.ends) << row.named;
        // What the host hears for a file that cannot be used, and which ends the task.
        if (row.ends) {
            EXPECT_EQ(desktop.mailbox.Take("U3d_DebugLog"),
                      "a the file does not exist, please contact the administrator.")
                << row.named;
        }
    }
    EXPECT_THAT(Statuses(), Not(Contains("UNITY_LOADFINISH")));
}

TEST_F(Show, AnAssetThatCannotBeMadeIsLeftOutAndTheRestAppears) {
    // The sound box "a" comes first in each show, so the faulty asset is assets[1]. The types are
    // case-sensitive, a name may not repeat, an empty part in a vector is a fault, and a text may
    // be at most kMaxShownTextBytes long.
    const std::pair<std::string, std::string> cases[] = {
        {AssetJson("b", "GLTF", R"({"modelName": "star.glb"})"), "assets[1].assetType"},
        {AssetJson("b", "", "{}"), "assets[1].assetType"},
        {Box("a"), "assets[1].assetName"},
        {Box("b", R"("position": "0,,-0.2")"), "assets[1].position"},
        {Box("b", R"("scale": null)"), "assets[1].scale"},
        {Box("b", R"("assetInfo": null)"), "assets[1].assetInfo"},
        {Box("b", fmt::format(R"("tips": "{}")", std::string(kMaxShownTextBytes + 1, 'x'))),
         "assets[1].tips"},
        {AssetJson("b", "cleartexture",
                   fmt::format(R"({{"clearFinishTips": "{}"}})", std::string(kMaxShownTextBytes + 1, 'x'))),
         "assets[1].assetInfo.clearFinishTips"}};
    for (const auto& [faulty, named] : cases) {
        // Errors of earlier rows stay in the list; this mark lets the check below see just the two
        // that belong to this show.
        const std::size_t errors = Errors().size();
        Start(PosterCommand({Box("a"), faulty}, R"("a", "b")"));
        // The poster's list still names the asset that was left out, and says so.
        const auto all = Errors();
        EXPECT_THAT(std::vector(all.begin() + static_cast<std::ptrdiff_t>(errors), all.end()),
                    ElementsAre(HasSubstr(named), HasSubstr(R"(names "b", which is no object)")));
        FacePoster();
        EXPECT_TRUE(IsShown("a")) << named;
        // The poster must be out of view before the next show starts, so that FacePoster finds it
        // afresh.
        TurnAway();
    }
}

TEST_F(Show, AShowOfWhichNothingCanBeMadeEndsAsForAMissingFile) {
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "assets are empty"},
        {{AssetJson("a", "GLTF", R"({"modelName": "star.glb"})")}, "assets[0].assetType"},
        {{Box("a", R"("scale": "1,,1")"), Box("b", R"("scale": "")")}, "assets[0].scale"}};
    // None of these shows has an object left to display, so the task ends with the missing-file
    // text. That text begins with the word "assets" where a single bad file would give the asset's
    // name.
    for (const auto& [assets, named] : cases) {
        Command(PosterCommand(assets, ""));
        Await("UNITY_BACK");
        EXPECT_THAT(Errors().back(), HasSubstr(named));
        EXPECT_EQ(desktop.mailbox.Take("U3d_DebugLog"),
                  "assets the file does not exist, please contact the administrator.");
    }
    // After three failed shows the same player still has to load a good one.
    Start(PosterCommand({Box("a")}, R"("a")"));
}

TEST_F(Show, ManyAssetsWithOneFaultGiveOneRecordThatCountsThem) {
    // An empty object lacks both a name and a type, so 20000 of them have 40000 faults. They come
    // as two records, each naming assets[0] and counting the other 19999.
    const std::vector<std::string> assets(20000, "{}");
    Command(PosterCommand(assets, ""));
    Await("UNITY_BACK");
    EXPECT_THAT(Errors(), ElementsAre(AllOf(HasSubstr("assets[0].assetName is missing"),
                                            HasSubstr("19999 more assets have the same fault")),
                                      AllOf(HasSubstr("assets[0].assetType is empty"),
                                            HasSubstr("19999 more assets have the same fault"))));
}

TEST(ShowCover, TheNameOfAModelThatFailsToImportIsReadableOverTheCover) {
    // This test has its own Play instead of the fixture because it needs a screen large enough for
    // the debug text to be drawn legibly.
    Play play({.screen = {360, 640}});
    play.AddFile(
        "loop.gltf",
        R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"children": [0]}]})");
    play.Command(PosterCommand({AssetJson("broken", "gltf", R"({"modelName": "loop.gltf"})")}, "",
                               R"("scanMode": "ImageTrackCollect")"));
    play.Wait(0.5f);
    const Picture screen = play.desktop.player.ReadScreen();
    EXPECT_THAT(PixelAtShare(screen, {0.5f, 0.5f}), NearColor(kBlack)) << "the cover stays";
    // Rows 0 to 99 are the foot of the screen. The cover is black there as well, so pixels with
    // red above 0.3 can come from the text alone.
    int lit = 0;
    for (float y = 0; y < 100; ++y) {
        for (float x = 0; x < 360; ++x) lit += PixelAt(screen, {x, y}).r > 0.3f ? 1 : 0;
    }
    EXPECT_GT(lit, 20) << "the debug text, at the foot of the screen";
}

TEST_F(Show, ABundleThatCannotBeReadIsNamedWithTheCauseBesideTheMissingFileText) {
    // Each spelling of the large file's name is read anew, so the bundle unpacks to more than the budget.
    std::string copies;
    // The prefix grows by two characters from empty to 78, which gives 40 spellings: large.json,
    // ./large.json, ././large.json and so on. Each brings in a name of 1 MiB, so the bundle
    // unpacks to about 40 MiB from a small zip.
    for (std::string here; here.size() < 80; here += "./")
        copies += fmt::format(R"({}{{"template": "{}large.json"}})", here.empty() ? "" : ", ", here);
    const std::string large = fmt::format(R"({{"name": "{}"}})", std::string(1 << 20, 'x'));
    struct Case {
        std::string name;
        std::string content;
        std::string cause;
    };
    const auto zip = [](const std::map<std::string, std::string>& files) {
        return std::string(AsText(MakeZip(files)));
    };
    // A bundle's main file bears the bundle's own name, which is why "lonely", holding other.json,
    // is reported as lacking lonely.json. The last two rows are small on disk and too large once
    // read: one repeats a file, the other declares 180,000,000 points of 12 bytes, about 2.16 GB.
    const Case cases[] = {
        {"garbage", "not a zip at all", "not a whole zip file"},
        {"cut", std::string(AsText(ReadFile(Path("resource/sample/box"))).substr(0, 60)),
         "not a whole zip file"},
        {"lonely", zip({{"other.json", kRedBox}}), "lonely.json"},
        {"unclosed", zip({{"unclosed.json", R"({"name": )"}}), "JSON"},
        {"chatty",
         zip({{"chatty.json", fmt::format(R"({{"components": [{{"type": "WorldText", "text": "{}"}}]}})",
                                          std::string(kMaxShownTextBytes + 1, 'x'))}}),
         "text: the text holds 4097 bytes"},
        {"typo", zip({{"typo.json", R"({"components": [{"type": "Wobble"}]})"}}), "Wobble"},
        {"inflated", zip({{"inflated.json", R"({"children": [)" + copies + "]}"}, {"large.json", large}}),
         "too large"},
        {"swollen", zip({{"swollen.json", R"({"model": "zeros.gltf"})"}, {"zeros.gltf", kSwollenModel}}),
         "too large"}};
    for (const Case& row : cases) {
        AddFile(row.name, row.content);
        const std::size_t errors = Errors().size();
        Command(PosterCommand(
            {AssetJson("a", "simplemodel", fmt::format(R"({{"modelName": "{}"}})", row.name))}, ""));
        Await("UNITY_BACK");
        EXPECT_EQ(Sent("U3d_DebugLog").back(),
                  "a the file does not exist, please contact the administrator.");
        const auto all = Errors();
        // A single record must hold both the bundle's name and the cause, since the debug line
        // above tells the host neither.
        EXPECT_THAT(std::vector(all.begin() + errors, all.end()),
                    ElementsAre(AllOf(HasSubstr(row.name), HasSubstr(row.cause))));
    }
}

TEST_F(Show, AVectorOfTwoOrFourPartsIsZeroAndNamedToTheHost) {
    // A vector takes one number or three. Two and four are reported but do not stop the show from
    // loading, and "c", which has no vector, adds no error.
    Start(PosterCommand({Box("a", R"("scale": "2,2")"), Box("b", R"("position": "1,2,3,4")"), Box("c")}, ""));
    EXPECT_THAT(Errors(),
                UnorderedElementsAre(HasSubstr("assets[0].scale"), HasSubstr("assets[1].position")));
}

TEST_F(Show, AChainOfRewardsSurvivesLosingThePoster) {
    // The chain is a, then b, then c. The unknown names "unregistered" in the poster's list and
    // "nobody" among the rewards are reported, the chain goes on without them.
    Start(PosterCommand({Box("a", R"("rewards": ["nobody", "b"], "tips": "first")"),
                         Box("b", R"("rewards": ["c"], "tips": "")"), Box("c")},
                        R"("a", "unregistered")"));
    FacePoster();
    Tap("a");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr(R"("unregistered")"), HasSubstr("nobody")));
    // The reward b has an empty tip, which leaves the text of a standing. The next one, c, has no
    // tips member at all, and that clears the line.
    EXPECT_EQ(Text("Canvas/Tips"), "first") << "an empty tip keeps the line's text";
    Tap("b");
    EXPECT_EQ(Text("Canvas/Tips"), "") << "no tip clears it";

    TurnAway();
    EXPECT_FALSE(IsShown("c"));
    FacePoster();
    // Objects already solved stay away when the poster is found again, while c, the one still
    // open, comes back and can be tapped.
    EXPECT_FALSE(IsShown("a") || IsShown("b"));
    Tap("c");
    Await("UNITY_GOODGAME_BACK");
}

TEST_F(Show, SolvingOneObjectOnAPosterLeavesTheOthersFollowingIt) {
    // Tapping a replaces it by c while b is still unsolved, so two objects, one from the poster's
    // list and one a reward, have to go and return with the poster together.
    Start(PosterCommand({Box("a", R"("rewards": ["c"])"), Box("b", R"("position": "0.5,0,0")"),
                         Box("c", R"("position": "-0.5,0,0")")},
                        R"("a", "b")"));
    FacePoster();
    Tap("a");
    ASSERT_TRUE(IsShown("b") && IsShown("c"));
    TurnAway();
    EXPECT_FALSE(IsShown("b") || IsShown("c"));
    EXPECT_TRUE(IsShown("Canvas/Line"));
    FacePoster();
    EXPECT_TRUE(IsShown("b") && IsShown("c"));
    EXPECT_FALSE(IsShown("a"));
}

TEST_F(Show, AModelRisesThroughTheMaskOnce) {
    Start(PosterCommand(
        {Box("a", R"("position": "0.1,0,-0.2", "tips": "here")", R"(, "isStartAnimation": true)")},
        R"("a")"));
    Wait(1);
    FacePoster();
    // The rise starts behind the poster, at a z above 2, and ends at the position set for the
    // asset, here in front of it at -0.2. The model is active all along, so it is the mask that
    // keeps it from being seen.
    EXPECT_GT(Object("a")->LocalPosition().z, 2);
    EXPECT_EQ(RedPixels(), 0) << "the mask hides what is behind the poster";
    EXPECT_THAT(Object("MaskPlane")->EulerAngles(), IsCloseTo({270, 0, 0}, 0.1f));
    EXPECT_FALSE(IsShown("Canvas/Tips"));
    Wait(2);
    EXPECT_GT(RedPixels(), 500);
    EXPECT_THAT(Object("a")->LocalPosition(), IsCloseTo({0.1f, 0, -0.2f}));
    // The tip waits for the end of the rise; it was still hidden while the model was behind the
    // poster.
    EXPECT_TRUE(IsShown("Canvas/Tips"));
    EXPECT_FALSE(IsShown("MaskPlane"));
}

TEST_F(Show, AModelShowsItsFrontAndTurnsItToTheCameraWhenAsked) {
    AddFile("slab.gltf", TwoFacedModel());
    // The model has a red front and a blue back, so colours tell which side faces the camera. True
    // has to come last, because the check after the loop walks around the show of the last round.
    for (const bool looks : {false, true}) {
        SCOPED_TRACE(looks);
        Start(PosterCommand(
            {AssetJson("slab", "gltf",
                       fmt::format(R"({{"modelName": "slab.gltf", "isLookCamera": {}}})", looks),
                       R"("position": "0,-0.2,-0.3", "scale": "0.6")")},
            R"("slab")"));
        Wait(1);
        FacePoster();
        EXPECT_GT(PixelsOf(kRed), 300);
        EXPECT_EQ(PixelsOf(kBlue), 0);
    }
    Walk(Vector3(0.8f, 1.2f, 3.1f), Vector3(0, 1.5f, 3.99f), 0);
    Wait(0.3f);
    const auto slab = Object("slab");
    const Vector3 toCamera = Camera::Main()->Self()->Position() - slab->Position();
    // A cosine above 0.999 means that the front points at the camera to within about 2.6 degrees,
    // seen from a place well off to the side.
    EXPECT_GT(glm::dot(slab->Front(), Normalized(toCamera)), 0.999f);
    EXPECT_EQ(PixelsOf(kBlue), 0);
}

TEST_F(Show, AModelHiddenBeforeItsRiseHasEndedStaysHiddenAndInPlace) {
    Start(PosterCommand(
        {Box("early", "", R"(, "isStartAnimation": true)"), Box("late", "", R"(, "isStartAnimation": true)")},
        ""));
    // Zero frames hides the model before its rise has taken a single step, ten frames hides it on
    // the way.
    for (const auto& [name, frames] : {std::pair("early", 0), std::pair("late", 10)}) {
        const auto model = Object(name)->Get<ModelBasic>();
        model->Show({}, true);
        for (int frame = 0; frame < frames; ++frame) Wait();
        model->Hide();
        Wait(0.2f);
        EXPECT_FALSE(IsShown(name) || IsShown("MaskPlane")) << name;
        // The rise has moved the model away from its place; hiding has to put it back, or it would
        // show up behind the poster the next time.
        EXPECT_THAT(Object(name)->LocalPosition(), IsCloseTo({})) << name;
    }
}

TEST_F(Show, AModelThatPassesWhileItRisesDoesNotComeBack) {
    // The pass time of 0.5 is shorter than the rise, so a is solved and hidden while its rise is
    // still under way.
    Start(PosterCommand({Box("a", R"("rewards": ["b"], "tips": "giver")",
                             R"(, "isStartAnimation": true, "autoPassTime": 0.5)"),
                         Box("b", R"("tips": "reward")")},
                        R"("a")"));
    FacePoster();
    bool cameBack = false;
    Wait(1);
    ASSERT_TRUE(IsShown("b"));
    for (int frame = 0; frame < 45; ++frame) {
        Wait();
        cameBack |= IsShown("a");
    }
    EXPECT_FALSE(cameBack || IsShown("MaskPlane"));
    // A tip normally appears when the rise ends. The abandoned rise of a must not write "giver"
    // over the reward's tip.
    EXPECT_EQ(Text("Canvas/Tips"), "reward");
}

TEST_F(Show, TheMaskStandsUntilTheLastRiseThatUsesItHasEnded) {
    // The reward begins to rise half-way through its giver's rise.
    Start(PosterCommand({Box("a", R"("rewards": ["b"])", R"(, "isStartAnimation": true, "autoPassTime": 1)"),
                         Box("b", "", R"(, "isStartAnimation": true)")},
                        R"("a")"));
    FacePoster();
    int risingFrames = 0;
    for (int frame = 0; frame < 120; ++frame) {
        Wait();
        // Frames are skipped while b is hidden or nearly arrived. From 0.2 on, the box is wholly
        // behind the poster, since a cube 0.3 wide reaches 0.15 from its centre, so a red pixel
        // there would mean that the mask failed.
        if (!IsShown("b") || Object("b")->LocalPosition().z < 0.2f) continue;
        ++risingFrames;
        EXPECT_TRUE(IsShown("MaskPlane")) << frame;
        EXPECT_EQ(RedPixels(), 0) << frame;
    }
    // Guards the loop itself: if b were skipped in nearly all frames, the checks inside it would
    // pass without testing anything.
    EXPECT_GT(risingFrames, 30);
    EXPECT_FALSE(IsShown("MaskPlane"));
    EXPECT_GT(RedPixels(), 500);
}

TEST_F(Show, AChestNeedsNoMoreThanItsLid) {
    // The bundle has nothing below Model but BoxTop, and a sound for the opening. No other part of
    // a chest may be required, which the empty error list at the end confirms.
    AddFile("chest.zip", AsText(MakeZip({{"open.ogg", ReadText(SamplePath("bundles/Chest/open.ogg"))},
                                         {"chest.json", R"({"name": "Chest",
        "components": [{"type": "Chest"}, {"type": "AudioSource", "clip": "open.ogg"}],
        "children": [{"name": "Model", "children": [
          {"name": "BoxTop", "scale": 0.2, "components": [{"type": "MeshRenderer", "mesh": "cube"}]}]}]})"}})));
    Start(PosterCommand(
        {AssetJson("chest", "normalmodel", R"({"modelName": "chest.zip"})", R"("rewards": ["b"])"), Box("b")},
        R"("chest")"));
    FacePoster();
    Tap("chest");
    // The chest takes time to open before its reward can be tapped. The reward then hangs below
    // RewardsParent, hence the full path in the next line.
    Wait(2.2f);
    Tap("ShowManager/RewardsParent/b");
    Await("UNITY_GOODGAME_BACK");
    EXPECT_THAT(Errors(), IsEmpty());
}

TEST_F(Show, AMegaObjectAppearsWhetherItIsMarkedOrNot) {
    AddBundle("mega", R"({"name": "Mega", "children": [
        {"name": "Marked", "active": false, "components": [{"type": "MegaObjectBasic", "isNeedShow": true}]}]})");
    Start(PosterCommand({AssetJson("mega", "simplemodel", R"({"modelName": "mega"})")}, R"("mega")"));
    FacePoster();
    const auto marked = Object("Marked")->Get<MegaObjectBasic>();
    EXPECT_TRUE(marked->isNeedShow);
    // The setters return the object, so calls can be chained. Clearing the mark afterwards does
    // not hide an object that is already shown.
    EXPECT_FALSE(marked->SetIsNeedShow(false).UseIsNeedShow().isNeedShow);
    EXPECT_TRUE(IsShown("Marked"));
}

TEST_F(Show, AnObjectThatFollowsTheDeviceStaysWhenThePosterGoes) {
    // For an object that follows the device the position counts from the camera, so this one hangs
    // one unit ahead of it and stays in the picture wherever the device turns.
    Start(PosterCommand({Box("a", R"("isFollowDevice": true, "position": "0,0,1")")}, R"("a")"));
    Wait(1);
    FacePoster();
    TurnAway();
    EXPECT_EQ(Object("a")->Parent(), Camera::Main()->Self());
    EXPECT_GT(RedPixels(), 500);
    // The scan line stays away although the poster is lost, since there is still something to see.
    EXPECT_FALSE(IsShown("Canvas/Line"));
}

TEST_F(Show, ARewardOfAnObjectThatFollowsTheDeviceAppearsOnThePoster) {
    Start(PosterCommand(
        {Box("giver", R"("isFollowDevice": true, "position": "0,-0.1,0.6", "rewards": ["prize"])"),
         Box("prize", R"("position": "0.3,0,-0.2")")},
        R"("giver")"));
    Wait(1);
    FacePoster();
    Tap("giver");
    ASSERT_TRUE(IsShown("prize"));
    // The giver hangs on the camera, but its reward is placed from the poster, which is the origin
    // of the world here, so the world position equals the one in the command.
    EXPECT_THAT(Object("prize")->Position(), IsCloseTo({0.3f, 0, -0.2f}, 0.01f));
    EXPECT_GT(RedPixels(), 500);
    Tap("prize");
    Await("UNITY_GOODGAME_BACK");
}

TEST_F(Show, TheAutoPassTimeRunsOnlyWhileTheModelIsShown) {
    Start(PosterCommand({Box("a", "", R"(, "autoPassTime": 1)")}, R"("a")"));
    FacePoster();
    TurnAway();
    // Twice the pass time goes by while the model is hidden. Had the clock run on, the task would
    // have ended and a second status would stand beside the load.
    Wait(2);
    FacePoster();
    EXPECT_THAT(Statuses(), SizeIs(1));
    // The limit is below the full second because the time already spent in view counts.
    Await("UNITY_GOODGAME_BACK", 0.8f);
}

TEST_F(Show, TheGoodGameButtonLeavesTheEndingToTheUser) {
    Start(PosterCommand({Box("a")}, R"("a")"));
    EXPECT_FALSE(IsShown("GoodGame"));
    // With true the task does not end by itself: the button appears and the host hears nothing
    // more until it is tapped.
    Object("a")->Get<ObjectBasic>()->GetRewards(true);
    Wait(0.2f);
    EXPECT_THAT(Statuses(), SizeIs(1));
    Tap("GoodGame");
    Await("UNITY_GOODGAME_BACK");
}

TEST_F(Show, RewardsThatNameNoOtherObjectAreLoggedOnceAndPassTheTask) {
    struct Case {
        std::string giver;
        std::string named;
    };
    const std::string chest = R"({"modelName": "Chest"})";
    // Several unknown names share one record, an object that names itself counts as naming no
    // other, and a chest follows the same rule although its opening delays the end.
    const Case cases[] = {
        {Box("a", R"("rewards": ["nobody", "nor"])"), R"("nobody", "nor")"},
        {Box("a", R"("rewards": ["a"])"), R"("a" names itself)"},
        {AssetJson("a", "normalmodel", chest, R"("scale": "0.5", "rewards": ["ghost"])"), R"("ghost")"}};
    std::size_t errors = 0;
    for (const auto& [giver, named] : cases) {
        Start(PosterCommand({giver}, R"("a")"));
        FacePoster();
        Tap("a");
        // Await throws when the word does not come in time. Catching that here reports the row by
        // name and lets the others run; the three seconds leave room for the chest.
        EXPECT_NO_THROW(Await("UNITY_GOODGAME_BACK", 3)) << named;
        ASSERT_THAT(Errors(), SizeIs(++errors)) << named;
        EXPECT_THAT(Errors().back(), HasSubstr(named));
    }

    // Where the user ends the task, a second try logs nothing more.
    Start(PosterCommand({Box("a", R"("rewards": ["nobody"])")}, R"("a")"));
    FacePoster();
    for (int tries = 0; tries < 2; ++tries) Object("a")->Get<ObjectBasic>()->GetRewards(true);
    Wait(0.2f);
    EXPECT_TRUE(IsShown("GoodGame"));
    // Two tries add one record to those of the loop above.
    EXPECT_THAT(Errors(), SizeIs(errors + 1));
}

TEST_F(Show, TheCubeMaskLiftsOffAModel) {
    Start(PosterCommand({Box("a", R"("position": "0,0,-0.3")")}, R"("a")"));
    Wait(1);
    FacePoster();
    bool revealed = false;
    // The callback runs when the mask has gone. One frame after the call the box must already be
    // covered, and 2.2 seconds later both the callback and the red pixels must have come.
    Object("a")->Get<ModelBasic>()->CreateCubeMask({{0, 0, -0.3f}, Vector3(0.2f)}, [&] { revealed = true; });
    Wait();
    EXPECT_EQ(RedPixels(), 0);
    Wait(2.2f);
    EXPECT_TRUE(revealed);
    EXPECT_GT(RedPixels(), 500);
}

TEST_F(Show, AModelControlGrantsRewardsLikeAShowObject) {
    // The prize is left out of the poster's list, so it can appear just through the holder's
    // rewards.
    Start(PosterCommand({Box("prize", R"("tips": "yours")")}, ""));
    AddFile("holder.json", R"({"name": "Holder", "components": [{"type": "ModelControl", "model": "Held"}],
                               "children": [{"name": "Held", "position": [0, 5, 0]}]})");
    const auto holder =
        ReadTemplate(*OpenFolder(Path("resource/sample")), "holder.json")->Instantiate()->Get<ModelControl>();
    ASSERT_EQ(holder->model, Object("Holder/Held"));
    // The start values are given while the model is hidden and override the height of 5 from the
    // file; Show then has to bring the model up at (1, 2, 3).
    holder->SetModel(holder->model).SetInitAttribute({1, 2, 3}, {}, Vector3(2)).Hide();
    holder->Show({}, true);
    EXPECT_THAT(Object("Holder/Held")->Position(), IsCloseTo({1, 2, 3}));
    // The holder was made from a template and is no asset of the command, yet it finds the show's
    // objects by their asset names and hides itself when it grants them.
    holder->rewardNames = {"prize"};
    holder->GetRewards(false);
    EXPECT_TRUE(IsShown("prize") && !IsShown("Holder"));
    EXPECT_EQ(Text("Canvas/Tips"), "yours");
}

TEST_F(Show, ShadowSettingsReachTheLightAndItsPlane) {
    const auto start = [&](const std::string& more) { Start(PosterCommand({Box("a")}, R"("a")", more)); };
    start(R"("addLight": true)");
    EXPECT_EQ(LightControl::Instance()->GetShadows(), ShadowMode::None);
    EXPECT_EQ(Object("Main Camera/Light")->Get<Light>()->type, LightType::Directional);
    // Adding the light a second time must not hang another one on the camera, which keeps a single
    // child.
    LightAddToCamera::Instance()->Add();
    EXPECT_THAT(Camera::Main()->Self()->Children(), SizeIs(1));

    // The names are case-sensitive: "soft" is an error, and it leaves the show without a plane.
    // The camera light of the show before is gone as well.
    start(R"("shadowInfo": {"lightShadows": "soft"})");
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("lightShadows")));
    EXPECT_FALSE(FindByPath("ShadowPlane") || FindByPath("Main Camera/Light"));

    // The mode can also be given as a number, here 1 for Hard, and a single number fills all three
    // parts of a vector: "0.5" is written back as "0.5,0.5,0.5".
    start(
        R"("shadowInfo": {"lightShadows": 1, "planeInfo": {"position": "0.5", "rotation": "0,90,0", "scale": "2"}})");
    EXPECT_EQ(LightControl::Instance()->GetShadows(), ShadowMode::Hard);
    EXPECT_FALSE(IsShown("ShadowPlane") || FindByPath("ShadowPlane/Grid"));
    EXPECT_EQ(ToJson(LightControl::Instance()->GetShadowPlane()),
              R"({"assetName":"ShadowPlane","position":"0.5,0.5,0.5","rotation":"0,90,0","scale":"2,2,2"})");
}

TEST_F(Show, AModelCastsItsShadowOnTheCameraPicture) {
    // Plays the show in one shadow mode and returns how bright the wall is where the star's shadow
    // would fall. Each call starts a show of its own, so the two calls in the comparison may run
    // in either order.
    const auto wallBelowTheStar = [&](const char* mode) {
        Start(PosterCommand(
            {AssetJson("star", "gltf", R"({"modelName": "star.glb"})",
                       R"("position": "0,0.1,-0.4", "scale": "0.3")")},
            R"("star")",
            fmt::format(
                R"("shadowInfo": {{"lightShadows": "{}", "planeInfo": {{"position": "0", "rotation": "-90,0,0", "scale": "1"}}}})",
                mode)));
        FacePoster();
        Wait(1);
        const Picture screen = desktop.player.ReadScreen();
        const Color gold = PixelAt(screen, Project({0, 0.1f, -0.4f}));
        // Makes sure that the star itself is in the picture; without it, neither mode would darken
        // the wall.
        EXPECT_GT(gold.r, gold.b + 0.2f);
        const Vector3 light = Object("Directional Light")->Forward();
        // Follows the light from the star's centre to the wall at z 0. The star is at -0.4, so a
        // step of 0.4 / light.z along the direction adds exactly 0.4 to z, which needs a light
        // that shines towards the wall.
        return Brightness(PixelAt(screen, Project(Vector3(0, 0.1f, -0.4f) + light * (0.4f / light.z))));
    };
    // The shadow must take away more than a fifth of the brightness, so small differences between
    // two renderings do not count as one.
    EXPECT_LT(wallBelowTheStar("Soft"), 0.8f * wallBelowTheStar("None"));
}

}  // namespace
}  // namespace arshow
