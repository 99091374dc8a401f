/*
 * Plays the sample portal commands and checks what lies within the room: its picture, its video,
 * its chest and the camera that draws it. Most tests change a few texts of the command, place the
 * show, and then move the user through the door with StandAt or let an animation run. The chest's
 * tests replace its code 129 with 000, where the dials already stand, so it opens without being
 * touched.
 */
#include "media/VideoPlayer.h"
#include "props/PortalPlay.h"
#include "render/SpriteRenderer.h"
#include "support/Near.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(PortalRoom, TakesItsPictureFromTheCommand) {
    // An empty or unknown name leaves the sprite unset, but the show must still load and report
    // UNITY_LOADFINISH just once.
    const std::pair<const char*, bool> cases[] = {
        {"postcard.jpg", true}, {"", false}, {"missing.jpg", false}};
    for (const auto& [textureName, hasPicture] : cases) {
        PortalPlay play;
        play.Place(SampleCommand("portal", {{"postcard.jpg", textureName}}));
        play.Wait(0.1f);
        EXPECT_EQ(bool(play.Object("Model/Texture")->Get<SpriteRenderer>()->sprite), hasPicture)
            << textureName;
        EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH"));
    }
}

TEST(PortalRoom, ATapPlaysAndPausesItsVideoButOnlyFromInside) {
    PortalPlay play;
    play.Place(SampleCommand("portal"));
    const auto video = play.Object("Model/Video")->Get<VideoPlayer>();
    // Placing the show leaves the user at z = -3, outside, where a tap on the video must do
    // nothing.
    play.Tap("Model/Video");
    EXPECT_FALSE(video->IsPlaying());

    play.StandAt(1);
    play.Tap("Model/Video");
    // Time for the video to get past its first frame, so that FrameIndex proves it is really
    // running.
    play.Wait(0.3f);
    EXPECT_GT(video->FrameIndex(), 0);
    play.Tap("Model/Video");
    EXPECT_TRUE(video->IsPaused());
}

TEST(PortalRoom, ItsChestBringsOutItsContentAndPassesNothing) {
    PortalPlay play;
    play.Place(SampleCommand("portal", {{R"("129")", R"("000")"}}));
    EXPECT_FALSE(play.IsShown("Lock") || play.IsShown("Prize"));
    // Long enough for the opening, after which the content rests at RewardTarget.
    play.Wait(2.2f);
    EXPECT_TRUE(play.IsShown("Prize"));
    EXPECT_THAT(play.Object("Prize")->Position(), IsCloseTo(play.Object("RewardTarget")->Position()));
    // A lock solved inside the room only brings out its content. It must not report the task as
    // passed.
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH"));
}

TEST(PortalRoom, EndsCleanlyWithTheUserInTheFrameAndTheChestOpening) {
    // The two ways for a show to end: the user goes back, or another command takes its place.
    const std::function<void(Play&)> endings[] = {[](Play& play) { play.Tap("Canvas/Back"); },
                                                  [](Play& play) { play.Start(SampleCommand("image")); }};
    for (const auto& end : endings) {
        PortalPlay play;
        play.Place(SampleCommand("portal", {{R"("129")", R"("000")"}}));
        // The video, the opening chest and the half-made crossing are all under way when the show
        // ends.
        play.Object("Model/Video")->Get<VideoPlayer>()->Play();
        play.StandAt(-0.08f);
        end(play);
        play.Wait(2);
        // The camera that draws the room must go with the show. The wait before gives leftover
        // animations time to log an error.
        EXPECT_FALSE(FindByPath("PortalCam"));
        EXPECT_THAT(play.Errors(), IsEmpty());
    }
}

TEST(PortalRoom, IsNotEnteredWhenItsDoorSlidesInPastTheUser) {
    PortalPlay play;
    // Puts a further member before "modelName" in the asset's record, which makes the door slide
    // in.
    play.Place(SampleCommand("portal", {{R"("modelName")", R"("isStartAnimation": true, "modelName")"}}));
    play.Wait(2.2f);
    // The portal surface is on only while the user counts as outside. Here the door moved and not
    // the user, so no crossing may be recorded, and the step that follows must still count as an
    // entry.
    EXPECT_TRUE(play.IsShown("Door/Portal"));
    play.StandAt(1);
    EXPECT_TRUE(play.IsShown("Door/Mask"));
}

TEST(PortalCamera, TurnsWithTheMainCameraWhereItStands) {
    PortalPlay play;
    play.Place(SampleCommand("portal-plain"));
    const auto camera = play.Object("FanlightCam");
    const Vector3 place = camera->Position();
    // The main camera both moves and turns. The portal's camera must follow the turn but not the
    // move.
    play.Walk(Vector3(1, 1, -2), Vector3(-1, 3, 0), 0);
    EXPECT_THAT(camera->Forward(), IsCloseTo(Camera::Main()->Self()->Forward()));
    EXPECT_THAT(camera->Position(), IsCloseTo(place));
}

}  // namespace
}  // namespace arshow
