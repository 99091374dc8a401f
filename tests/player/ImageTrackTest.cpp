/*
 * Checks which pictures a show can be found by, and what happens when the command's list of them
 * is faulty. The helpers build commands around the same two models, star and gem, so a test can
 * tell by the model it sees which picture was recognised. Faults that leave nothing to track end
 * the task, while lesser ones are reported and the show goes on. The last test walks between two
 * posters and follows the camera's place in the world.
 */
#include <fmt/ranges.h>

#include "kit/Play.h"
#include "media/Pictures.h"
#include "support/Near.h"
#include "support/Pixels.h"

namespace arshow {
namespace {

using namespace testing;

std::vector<std::string> Assets() {
    return {AssetJson("star", "gltf", R"({"modelName": "star.glb"})", R"("scale": "0.2")"),
            AssetJson("gem", "gltf", R"({"modelName": "gem.glb"})", R"("scale": "0.2")")};
}

// Takes the entries of the image list as JSON objects parted by commas. The poster's own list of
// assets stays empty, so what appears depends on the assetName of these entries.
std::string Command(const std::string& images) {
    return PosterCommand(Assets(), "", R"("scanInfo": {"images": [)" + images + "]}");
}

/// A command of these assets in a mode, with `scanInfo` as the command's further members.
std::string CommandIn(const std::string& mode, const std::string& scanInfo) {
    // Doubled braces stand for single ones in the format. The scanInfo text goes straight before
    // "assets", so unless it is empty it must end with a comma.
    return fmt::format(
        R"({{"lineID": "sample", "taskID": "7", "lang": "en", "scanMode": "{}", {}"assets": [{}]}})", mode,
        scanInfo, fmt::join(Assets(), ", "));
}

TEST(ImageTracking, APictureThatCannotBeTrackedIsReportedOnceAndEndsTheTask) {
    Play play;
    play.AddFile("broken.jpg", "no picture");
    play.AddFile("blank.png", AsText(EncodePng(FilledPicture({300, 200}, kWhite))));
    const std::string poster = ReadText(SamplePath("route/poster.jpg"));
    play.AddFile("cut.jpg", poster.substr(0, poster.size() / 2));
    std::size_t tasks = 0;
    // In turn: a missing file, text that is no picture, a blank picture with nothing to track,
    // half a JPEG, and a picture reached through the parent folder. The missing gone.jpg comes
    // after it in the list, yet the errors name the tried file alone, so loading stops at the
    // first failure.
    for (const std::string file :
         {"none.jpg", "broken.jpg", "blank.png", "cut.jpg", "../sample/poster.jpg"}) {
        const std::size_t errors = play.Errors().size();
        play.Command(Command(R"({"imageName": "poster.jpg"}, {"imageName": ")" + file +
                             R"("}, {"imageName": "gone.jpg"})"));
        play.Await("UNITY_BACK");
        EXPECT_THAT(play.Sent("U3d_DebugLog"),
                    AllOf(SizeIs(++tasks), Each("Recognition image loading failed")))
            << file;
        const auto all = play.Errors();
        EXPECT_THAT(std::vector(all.begin() + errors, all.end()),
                    AllOf(Not(IsEmpty()), Each(HasSubstr(file))));
    }
    play.Wait(0.2f);
    // Await has taken the last task's word, so another one here would mean that the task ended
    // twice.
    EXPECT_FALSE(play.desktop.mailbox.Take("UNITY_BACK"));
}

TEST(ImageTracking, EntriesWithoutANameOrWithARepeatedOneAreSkipped) {
    Play play;
    play.Start(Command(R"({"imageName": ""}, {"imageName": "poster.jpg", "assetName": ["star"]},
                          {"imageName": "poster.jpg", "assetName": ["gem"]})"));
    play.FacePoster();
    // The first entry for a picture wins: star shows, and gem from the repeated entry does not.
    EXPECT_TRUE(play.IsShown("star") && !play.IsShown("gem"));
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("images[0].imageName"), HasSubstr("poster.jpg")));
}

TEST(ImageTracking, NamesThatPointAtNothingAreNamedToTheHostAndAShowThatCannotBeFoundEnds) {
    struct Case {
        std::string command;
        const char* fault;
        // True where no picture is left to look for, false where the fault costs a name but the
        // show still loads.
        bool ends;
    };
    const Case cases[] = {
        {CommandIn("ImageTrack", ""), "no scanInfo", true},
        {CommandIn("ImageMotionTrack", ""), "no scanInfo", true},
        {CommandIn("ImageTrack", R"("scanInfo": {"images": []}, )"), "scanInfo.images names no picture",
         true},
        {CommandIn("ImageMotionTrack", R"("scanInfo": {}, )"), "scanInfo.images names no picture", true},
        {Command(R"({"assetName": ["star"]})"), "scanInfo.images[0].imageName", true},
        {Command(R"({"imageName": "poster.jpg", "assetName": ["star", "nobody"]})"),
         R"(scanInfo.images[0].assetName names "nobody")", false},
        {Replaced(Command(R"({"imageName": "poster.jpg", "assetName": ["star"]})"), R"("assetName": "gem")",
                  R"("assetName": "")"),
         "assets[1].assetName", false}};
    Play play;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.fault);
        const std::size_t errors = play.Errors().size();
        const std::size_t debugLines = play.Sent("U3d_DebugLog").size();
        play.Command(row.command);
        play.Await(row.ends ? "UNITY_BACK" : "UNITY_LOADFINISH");
        const auto all = play.Errors();
        EXPECT_THAT(std::vector(all.begin() + errors, all.end()), Contains(HasSubstr(row.fault)));
        if (row.ends) {
            EXPECT_EQ(play.Sent("U3d_DebugLog").back(), "Recognition image loading failed");
        } else {
            EXPECT_THAT(play.Sent("U3d_DebugLog"), SizeIs(debugLines));
            play.FacePoster();
            EXPECT_TRUE(play.IsShown("star"));
            play.TurnAway();
        }
    }
}

TEST(ImageTracking, TheWorldStaysWithTheFirstOfTwoPosters) {
    Play play({.camera = R"({"start": {"at": [-0.3, 1.5, 3], "look": [-0.3, 1.5, 4]}, "posters": [
        {"image": "{route}/poster.jpg", "at": [0, 1.5, 3.99], "width": 0.5},
        {"image": "{route}/poster-stars.jpg", "at": [0.75, 1.5, 3.99], "width": 0.5}]})"});
    // The list begins with poster-stars.jpg, but the camera starts before poster.jpg. Which one is
    // found first decides, not the order of the list.
    play.Start(Command(R"({"imageName": "poster-stars.jpg", "assetName": ["gem"]},
                          {"imageName": "poster.jpg", "assetName": ["star"]})"));
    play.Wait(0.3f);
    ASSERT_TRUE(play.IsShown("star") && !play.IsShown("gem"));

    play.Walk(Vector3(0.375f, 1.5f, 2.69f), Vector3(0.375f, 1.5f, 4));
    play.Wait(0.3f);
    EXPECT_TRUE(play.IsShown("star") && play.IsShown("gem"));
    // The first poster is still the origin, and at its width of 0.5 a metre counts as two units:
    // (0.375 - 0, 0, 2.69 - 3.99) * 2 = (0.75, 0, -2.6).
    EXPECT_THAT(Camera::Main()->Self()->Position(), IsCloseTo({0.75f, 0, -2.6f}, 0.1f));

    play.Walk(Vector3(1.1f, 1.5f, 2.99f), Vector3(1.1f, 1.5f, 4));
    EXPECT_TRUE(!play.IsShown("star") && play.IsShown("gem"));
    EXPECT_FALSE(play.IsShown("Canvas/Line"));
    // With the first poster out of view the second becomes the origin: (1.1 - 0.75, 0, 2.99 -
    // 3.99) * 2 = (0.7, 0, -2). Measured from the first, x would be 2.2.
    EXPECT_THAT(Camera::Main()->Self()->Position(), IsCloseTo({0.7f, 0, -2}, 0.1f));
}

}  // namespace
}  // namespace arshow
