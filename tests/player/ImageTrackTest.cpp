#include "kit/Play.h"
#include "media/Pictures.h"
#include "support/Near.h"
#include "support/Pixels.h"

namespace arshow {
namespace {

using namespace testing;

std::string Command(const std::string& images) {
    return PosterCommand({AssetJson("star", "gltf", R"({"modelName": "star.glb"})", R"("scale": "0.2")"),
                          AssetJson("gem", "gltf", R"({"modelName": "gem.glb"})", R"("scale": "0.2")")},
                         "", R"("scanInfo": {"images": [)" + images + "]}");
}

TEST(ImageTracking, APictureThatCannotBeTrackedIsReportedOnceAndEndsTheTask) {
    Play play;
    play.AddFile("broken.jpg", "no picture");
    play.AddFile("blank.png", AsText(EncodePng(FilledPicture({300, 200}, kWhite))));
    const std::string poster = ReadText(SamplePath("route/poster.jpg"));
    play.AddFile("cut.jpg", poster.substr(0, poster.size() / 2));
    std::size_t tasks = 0;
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
    EXPECT_FALSE(play.desktop.mailbox.Take("UNITY_BACK"));
}

TEST(ImageTracking, EntriesWithoutANameOrWithARepeatedOneAreSkipped) {
    Play play;
    play.Start(Command(R"({"imageName": ""}, {"imageName": "poster.jpg", "assetName": ["star"]},
                          {"imageName": "poster.jpg", "assetName": ["gem"]})"));
    play.FacePoster();
    EXPECT_TRUE(play.IsShown("star") && !play.IsShown("gem"));
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("poster.jpg")));
}

TEST(ImageTracking, TheWorldStaysWithTheFirstOfTwoPosters) {
    Play play({.camera = R"({"start": {"at": [-0.3, 1.5, 3], "look": [-0.3, 1.5, 4]}, "posters": [
        {"image": "{route}/poster.jpg", "at": [0, 1.5, 3.99], "width": 0.5},
        {"image": "{route}/poster-stars.jpg", "at": [0.75, 1.5, 3.99], "width": 0.5}]})"});
    play.Start(Command(R"({"imageName": "poster-stars.jpg", "assetName": ["gem"]},
                          {"imageName": "poster.jpg", "assetName": ["star"]})"));
    play.Wait(0.3f);
    ASSERT_TRUE(play.IsShown("star") && !play.IsShown("gem"));

    play.Walk(Vector3(0.375f, 1.5f, 2.69f), Vector3(0.375f, 1.5f, 4));
    play.Wait(0.3f);
    EXPECT_TRUE(play.IsShown("star") && play.IsShown("gem"));
    EXPECT_THAT(Camera::Main()->Self()->Position(), IsCloseTo({0.75f, 0, -2.6f}, 0.1f));

    play.Walk(Vector3(1.1f, 1.5f, 2.99f), Vector3(1.1f, 1.5f, 4));
    EXPECT_TRUE(!play.IsShown("star") && play.IsShown("gem"));
    EXPECT_FALSE(play.IsShown("Canvas/Line"));
    EXPECT_THAT(Camera::Main()->Self()->Position(), IsCloseTo({0.7f, 0, -2}, 0.1f));
}

}  // namespace
}  // namespace arshow
