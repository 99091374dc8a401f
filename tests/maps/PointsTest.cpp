/*
 * Plays named points, which show their objects at places within a map by rules of view and
 * distance. PointsCommand builds a command with one gem a point, EnterGallery gets the map found,
 * and Stand then moves the camera from place to place while the tests read which gems, shadow
 * plane or guide arrow are shown. Some tests also call PointScanManager directly to hide and show
 * all points.
 */
#include <fmt/format.h>

#include "maps/Gallery.h"
#include "scanning/points/PointScanManager.h"
#include "support/LogCatcher.h"
#include "widgets/Image.h"

namespace arshow {
namespace {

// The points' position "1.5,0,2" is relative to the map's origin at {0, 1.5, 0}, which puts them
// here in the room.
const Vector3 kSpot{1.5f, 1.5f, 2};

/// One gem for each entry, at a point of its own on the same spot. The entries are the points' further
/// members.
std::string PointsCommand(const std::vector<std::string>& rules, const std::string& more = "") {
    std::vector<std::string> assets, points;
    for (const std::string& rule : rules) {
        const std::string gem = fmt::format("gem{}", assets.size());
        assets.push_back(AssetJson(gem, "gltf", R"({"modelName": "gem.glb"})"));
        // The rule is put right after the distance's value, so one that is not empty must begin
        // with a comma. "absent" names no asset and has to be passed over.
        points.push_back(fmt::format(R"({{"pointName": "{0}Point", "assetName": ["{0}", "absent"], )"
                                     R"("position": "1.5,0,2", "distance": 1.5{1}}})",
                                     gem, rule));
    }
    return PosterCommand(
        assets, "",
        fmt::format(R"("scanMode": "MegaTrack", "scanInfo": {{"appid": "sample", "blockID": "gallery", )"
                    R"("megaPoints": [{}]{}}})",
                    fmt::join(points, ", "), more));
}

// The frame after the move lets the points respond to the new view before a test looks at them.
void Stand(Play& play, Vector3 at, Vector3 look) {
    play.Walk(at, look, 0);
    play.Wait();
}

TEST(NamedPoints, ShowAndHideByViewAndDistance) {
    const std::string view = R"(, "isNeedInCameraView": true)", near = R"(, "isNeedInVisibalView": true)";
    const std::string whileInView = view + R"(, "isNeedDisableOutCameraView": true)";
    const std::string whileNear = near + R"(, "isNeedDisableOutVisiableView": true)";
    // Whether each is shown: at first, near with the back to it, far and facing it, near and facing it, near
    // with the back to it, far and facing it, far and facing away.
    const std::pair<std::string, std::string> cases[] = {{"", "1111111"},
                                                         {view, "0011111"},
                                                         {whileInView, "0011010"},
                                                         {near, "0111111"},
                                                         {whileNear, "0101100"},
                                                         {view + near, "0001111"},
                                                         {view + whileNear, "0001100"},
                                                         {whileInView + whileNear, "0001000"}};
    // From the map's origin the spot is sqrt(1.5 * 1.5 + 2 * 2) = 2.5 away, beyond the points'
    // distance of 1.5; from here it is 1.
    const Vector3 close = kSpot - kForward;
    const std::pair<Vector3, Vector3> stands[] = {
        {kMapOrigin, kPosterWall}, {close, close - kForward}, {kMapOrigin, kSpot},      {close, kSpot},
        {close, close - kForward}, {kMapOrigin, kSpot},       {kMapOrigin, kPosterWall}};
    std::vector<std::string> rules;
    for (const auto& [rule, shown] : cases) rules.push_back(rule);
    Play play;
    EnterGallery(play, PointsCommand(rules));

    std::vector<std::string> shown(rules.size());
    // Each stand adds one digit to every gem's string. For view + whileNear that gives 0001100:
    // shown at the fourth stand, which is both near and in view, kept at the fifth although the
    // back is turned, since distance alone hides it, and gone at the sixth, 2.5 away.
    for (const auto& [at, look] : stands) {
        Stand(play, at, look);
        for (std::size_t gem = 0; gem < rules.size(); ++gem)
            shown[gem] += play.IsShown(fmt::format("gem{}", gem)) ? '1' : '0';
    }
    for (std::size_t gem = 0; gem < rules.size(); ++gem)
        EXPECT_EQ(shown[gem], cases[gem].second) << rules[gem];
    EXPECT_THAT(play.Errors(), testing::IsEmpty());
    EXPECT_FALSE(FindByPath("Arrow"));
}

TEST(NamedPoints, LeaveTheShadowPlaneForAsLongAsOneOfThemShowsItsObjects) {
    Play play;
    const std::string whileNear = R"(, "isNeedInVisibalView": true, "isNeedDisableOutVisiableView": true)";
    // The shadow settings are slipped in ahead of scanMode, as PointsCommand's own argument adds
    // members inside scanInfo.
    EnterGallery(play, Replaced(PointsCommand({"", whileNear}), R"("scanMode")",
                                R"("shadowInfo": {"lightShadows": "Hard"}, "scanMode")"));
    Stand(play, kSpot - kForward, kSpot);
    ASSERT_TRUE(play.IsShown("gem0") && play.IsShown("gem1") && play.IsShown("ShadowPlane"));
    // At 2.5 away gem1 hides, while gem0, which has no rule, still holds the shadow plane.
    Stand(play, kMapOrigin, kSpot);
    EXPECT_TRUE(play.IsShown("gem0") && !play.IsShown("gem1"));
    EXPECT_TRUE(play.IsShown("ShadowPlane"));
    PointScanManager::Instance()->HideAll();
    EXPECT_FALSE(play.IsShown("ShadowPlane"));
}

TEST(NamedPoints, PutTheirObjectsBackAtEachShowUnlessTheyAreBeingEdited) {
    Play play;
    EnterGallery(play, PointsCommand({"", ""}));
    // The first show after this call still puts gem1 back to zero; at the second the gem keeps the
    // place it was given, while gem0 is put back both times.
    PointScanManager::Instance()->GetMegaPoint("gem1Point")->ForEditing();
    for (int round = 0; round < 2; ++round) {
        for (const char* gem : {"gem0", "gem1"}) play.Object(gem)->SetLocalPosition(kUp);
        PointScanManager::Instance()->HideAll();
        PointScanManager::Instance()->ShowAll();
        play.Wait();
        EXPECT_EQ(play.Object("gem0")->LocalPosition(), Vector3());
        EXPECT_EQ(play.Object("gem1")->LocalPosition(), round == 0 ? Vector3() : kUp);
    }
}

TEST(NamedPoints, ABadPointIsLeftOutWithOneErrorThatNamesItsField) {
    // Both entries end in a comma because they go in ahead of the sample's own points. For the
    // repeated name the error is at index 1, the entry behind the inserted one, so the first
    // bearer of a name stays.
    const std::pair<std::string, std::string> points[] = {
        {R"({"pointName": "Bad", "position": "1,x,2", "assetName": []}, )",
         "scanInfo.megaPoints[0].position"},
        {R"({"pointName": "Middle", "position": "0,-0.9,2.8", "assetName": ["lighthouse"]}, )",
         "scanInfo.megaPoints[1].pointName"}};
    for (const char* sample : {"block", "map"}) {
        for (const auto& [point, field] : points) {
            SCOPED_TRACE(sample + (" " + field));
            Play play;
            EnterGallery(play, SampleCommand(sample, {{R"("megaPoints": [)", R"("megaPoints": [)" + point}}));
            EXPECT_TRUE(play.IsShown("lighthouse"));
            EXPECT_THAT(play.Errors(), testing::ElementsAre(testing::HasSubstr(field)));
            // The unchanged command must add no error to the earlier one.
            play.Start(SampleCommand(sample));
            EXPECT_THAT(play.Errors(), testing::SizeIs(1));
        }
    }
}

TEST(GuideArrow, SitsAtTheEdgeAndPointsFromTheCentreToItsTarget) {
    Play play;
    const LogCatcher log;
    EnterGallery(play, PointsCommand({""}, R"(, "isNeedArrowGuide": true)"));
    EXPECT_THAT(log.Infos(), testing::Contains("IsTargetActive:True"));
    const auto arrow = play.Object("Arrow");
    const auto image = arrow->GetBelow<Image>();
    // Half the arrow's width on the screen, which is how far its centre stays from the edge.
    const float inset = arrow->Get<Rectangle>()->SizeDelta().x * arrow->WorldScale().x / 2;

    // Where the target lies as the camera sees it, and where the arrow then sits.
    const std::pair<Vector3, Vector2> cases[] = {{{1.2f, 0, 1}, {180 - inset, 160}},
                                                 {{-1, 1, -1}, {inset, 320 - inset}},
                                                 {{0, 1.2f, 0.6f}, {90, 320 - inset}},
                                                 {{1, -1, -1}, {180 - inset, inset}}};
    // Places count from the bottom left of a screen of 180 by 320. {-1, 1, -1} lies behind, above
    // and to the left, and expects the corner; a 45° line from the centre would meet the left side
    // lower down, so x and y each run to their own limit.
    for (const auto& [seen, place] : cases) {
        SCOPED_TRACE(fmt::format("{}, {}, {}", seen.x, seen.y, seen.z));
        // Looking along +z, the camera has the room's axes, so standing back by this offset puts
        // the target exactly there: {1.2, 0, 1} places the camera at {0.3, 1.5, 1}.
        Stand(play, kSpot - seen, kSpot - seen + kForward);
        EXPECT_TRUE(image->IsLive());
        EXPECT_LT(glm::distance(Vector2(arrow->Position()), place), 3);
        // Depth is dropped, so a target behind the camera keeps its side. The bound of 0.999
        // allows about 2.6 degrees of error.
        EXPECT_GT(glm::dot(Vector2(arrow->Up()), glm::normalize(Vector2(seen))), 0.999f);
    }
    Stand(play, kMapOrigin, kSpot);
    EXPECT_FALSE(image->IsLive());
}

}  // namespace
}  // namespace arshow
