/*
 * Plays the location mode in a headless player whose room JSON can set the compass heading or the
 * state of the location service. The tests start a command, let game time pass for the fix to come
 * or fail, and then look at the scene's objects, the arrow on the canvas and the messages to the
 * host.
 */
#include <fmt/core.h>

#include "kit/Play.h"
#include "support/LogCatcher.h"
#include "support/Near.h"
#include "widgets/Image.h"

namespace arshow {
namespace {

using namespace testing;

/// Carries the device at the room's origin so that it faces a bearing of the room.
void Face(Play& play, float degrees) {
    play.Walk({}, Vector3(0, 1.5f, 0) + AngleAxis(degrees, kUp) * kForward, 0);
}

TEST(LocationMode, AnObjectToTheEastIsAheadWhenFacingEastAndItsArrowLeadsThere) {
    constexpr float kRoomHeading = 30;
    Play play({.camera = fmt::format(R"({{"location": {{"heading": {}}}}})", kRoomHeading)});
    play.Start(SampleCommand("location"));
    Face(play, -70);  // Before the fix has come.
    play.Wait(2.5f);
    const auto arrow = play.Object("Canvas/Arrow");

    // The room's bearings are compass bearings less its heading, so compass east is 90 - 30 = 60
    // here. The balloon must then lie straight ahead, 50 away in the camera's own axes.
    Face(play, 90 - kRoomHeading);
    const Vector3 seen = Camera::Main()->Self()->PointToLocal(play.Object("balloon")->Position());
    EXPECT_THAT(seen, IsCloseTo({0, 0, 50}, 1));
    EXPECT_FALSE(arrow->FindBelow<Image>()->IsEnabled());

    for (const float away : {-170.0f, -100.0f, -45.0f, 45.0f, 100.0f, 170.0f}) {
        Face(play, 90 - kRoomHeading + away);
        // Turned to the left of the balloon (away < 0), the device has it on its right. The
        // screen's middle is at x = 90, so the arrow must sit beyond 150 on the right or below 30
        // on the left.
        const float side = away < 0 ? 1 : -1;
        EXPECT_TRUE(arrow->FindBelow<Image>()->IsEnabled()) << away;
        EXPECT_GT((Aim("Canvas/Arrow").x - 90) * side, 60) << away;
        EXPECT_GT(arrow->Up().x * side, 0.9f) << away;
    }
}

TEST(LocationMode, AnObjectThatFollowsTheDeviceKeepsItsMetres) {
    Play play({.camera = "{}"});
    // No asset is called "nobody"; the star after it in the list must appear all the same.
    play.Start(
        PosterCommand({AssetJson("star", "gltf", R"({"modelName": "star.glb"})",
                                 R"("isFollowDevice": true, "position": "0,0,2")")},
                      "", R"("scanMode": "LocationTrack", "scanInfo": {"assetName": ["nobody", "star"]})"));
    play.Wait(2.5f);
    EXPECT_THAT(play.Object("Main Camera/star")->LocalPosition(), IsCloseTo({0, 0, 2}));
    EXPECT_FALSE(FindByPath("Canvas/Arrow"));
}

TEST(LocationMode, WithoutAFixTheHostHearsWhyAndTheUserIsShownAWayOut) {
    const std::pair<std::string, const char*> cases[] = {
        {"Off", "switched off"}, {"Fails", "Unable to determine"}, {"TimesOut", "timed out"}};
    for (const auto& [service, why] : cases) {
        SCOPED_TRACE(service);
        Play play({.camera = R"({"device": {"location": ")" + service + R"("}})", .screen = {180, 320}});
        const LogCatcher log;
        play.Start(SampleCommand("location"));
        // At 30 frames a second this allows 25 seconds of game time; it ends sooner once the
        // failure panel exists.
        for (int frame = 0; frame < 25 * 30 && !FindByPath("Failure"); ++frame) play.Wait();

        EXPECT_EQ(play.Text("Failure/ErrorMessage"), "Unable to determine device location");
        EXPECT_TRUE(play.IsShown("Failure/Quit"));
        EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr(why)));
        EXPECT_FALSE(play.IsShown("balloon"));
        // Comparing with a bool checks both ways: the text ends so for "Fails" and must not for
        // the other two. The count below likewise has to be 1 for "TimesOut" and 0 otherwise.
        EXPECT_EQ(play.Text("DebugText").ends_with("\nUnable to determine device location"), service == "Fails");
        EXPECT_EQ(std::ranges::count(log.Infos(), "Timed out"), service == "TimesOut");
        play.Await("UNITY_BROKEN", 1);
        EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_BROKEN"));
    }
}

}  // namespace
}  // namespace arshow
