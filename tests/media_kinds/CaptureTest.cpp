/*
 * Runs one-object shows and examines the mp4 files that appear below `Captures`, through Probe's
 * figures and by decoding a frame. StartWith puts the picture into the route and starts the show
 * without facing the poster, so a test decides itself when the object comes into view. Clips then
 * lists what has been written by that moment. The last test leaves recording aside and asks
 * CaptureControl directly which objects count as being in view.
 */
#include <filesystem>

#include "media/Pictures.h"
#include "media/VideoReader.h"
#include "media_kinds/MediaShow.h"
#include "show/ShowManager.h"
#include "support/LogCatcher.h"
#include "show/CaptureControl.h"

namespace arshow {
namespace {

class Capture : public MediaShow {
protected:
    /// A green square in the middle of the poster.
    void StartWith(const std::string& command) {
        play.AddFile("green.png", AsText(EncodePng(FilledPicture({8, 8}, kGreen))));
        Start("texture", R"("fileName": "green.png")", R"("scale": "0.3")", command);
    }

    // Paths come back relative to the play's folder, so an entry can be matched against
    // `Captures/sample/` and handed to play.Path again. If `Captures` does not exist, the error
    // goes into `none`, the iterator equals the end and the list is empty.
    std::vector<std::string> Clips() const {
        std::vector<std::string> clips;
        std::error_code none;
        for (const auto& file : std::filesystem::recursive_directory_iterator(play.Path("Captures"), none)) {
            if (file.path().extension() != ".mp4") continue;
            clips.push_back(file.path().lexically_relative(play.Path()));
        }
        return clips;
    }

    LogCatcher log;
};

TEST_F(Capture, RecordsSixSecondsOfTheCameraPictureAndTheShowOnce) {
    StartWith(R"("useCapture": true)");
    play.Wait(0.5f);
    EXPECT_THAT(Clips(), testing::IsEmpty());
    play.FacePoster();
    const Picture screen = Graphics::Get().ReadScreen();
    play.Wait(6);
    // Losing and finding the poster again after the six seconds must not begin a second recording,
    // which the counts of 1 below check.
    play.TurnAway();
    play.FacePoster();
    EXPECT_EQ(std::ranges::count(log.Infos(), "开始录制。"), 1);
    EXPECT_EQ(std::ranges::count(log.Infos(), "录制完毕。"), 1);

    const std::string clip = play.Path("Captures/sample/7.mp4");
    EXPECT_EQ(Probe(clip, "stream=codec_name,width,height"), "h264,126,224");
    EXPECT_NEAR(std::stof(Probe(clip, "format=duration")), 6, 0.05);
    const Picture first = VideoReader(clip).Next().value();
    EXPECT_THAT(PixelAtShare(first, {0.5f, 0.5f}), NearColor(kGreen, 20));
    // Above and below the poster: the wall, and the darker band along its foot.
    for (const Vector2& place : {Vector2(0.5f, 0.72f), Vector2(0.5f, 0.1f)}) {
        // Clip and screen differ in size, so both are reduced to 9 by 16 first. One reduced pixel
        // then stands for 14 by 14 pixels of the 126 by 224 clip.
        EXPECT_THAT(PixelAtShare(Resized(first, {9, 16}), place),
                    NearColor(PixelAtShare(Resized(screen, {9, 16}), place), 12));
    }
}

TEST_F(Capture, AReleaseLeavesAShortClipThatPlaysAndStaysInItsFolder) {
    // The task's name tries to climb out of the folder. Clips looks below `Captures` alone, so a
    // clip written elsewhere would leave its list empty and fail the match.
    StartWith(R"("useCapture": true, "taskID": "../../../escaped")");
    play.FacePoster();
    ASSERT_TRUE(TapPasses());
    ASSERT_THAT(Clips(), testing::ElementsAre(testing::StartsWith("Captures/sample/")));
    // Accepts 0.1 to 0.7 seconds, as the tap ends the task soon after the poster is faced.
    EXPECT_THAT(std::stof(Probe(play.Path(Clips()[0]), "format=duration")), testing::FloatNear(0.4f, 0.3f));
    EXPECT_TRUE(VideoReader(play.Path(Clips()[0])).Next());
}

TEST_F(Capture, NothingIsRecordedUnlessAskedFor) {
    StartWith("");
    play.FacePoster();
    EXPECT_THAT(Clips(), testing::IsEmpty());
}

TEST_F(Capture, OnlyAShownObjectOnTheScreenCounts) {
    StartWith("");
    const auto object = ShowManager::Instance()->GetObject("it");
    // Moves the object to the given screen point at a depth of 2 before asking, so the point alone
    // decides the answer.
    const auto counts = [&](Vector2 point) {
        object->SetPosition(Camera::Main()->ScreenToWorld({point, 2}));
        return CaptureControl::IsObjectInCameraView({object});
    };
    // This is the middle of the 180 by 320 screen, so the refusal is due to the object not being
    // shown yet.
    EXPECT_FALSE(counts({90, 160}));
    object->Show({}, true);
    for (const Vector2& point : {Vector2(1, 1), {179, 319}}) EXPECT_TRUE(counts(point));
    for (const Vector2& point : {Vector2(-1, 9), {181, 9}, {9, -1}, {9, 321}}) EXPECT_FALSE(counts(point));
}

}  // namespace
}  // namespace arshow
