/*
 * Steps a small scene with a video player and reads the screen back to learn which video frame it
 * shows. Counting videos run at 30 frames a second, as the default game step does, so one step
 * normally moves on by one video frame. Tests load a file with Prepare(), which also runs a frame,
 * before they call Play() and Shown(). Events, sound, failures and the recorder on the same object
 * are checked in the same stepwise way.
 */
#include "media/VideoPlayer.h"

#include "media/MediaFixture.h"
#include "media/Pictures.h"
#include "media/Quarters.h"
#include "media/Recorder.h"
#include "media/VideoReader.h"
#include "scene/Template.h"

namespace arshow {
namespace {

using testing::ElementsAre;

/// A quad that fills the screen, with a player on it.
class Video : public MediaFixture {
protected:
    Video() {
        // At a distance of 0.5, a view of 90 degrees is 2 * 0.5 * tan(45) = 1 high, just the side
        // of a unit quad. Unlit shading leaves the video's colours as they are.
        folder.Write("stage.json", R"({"children": [
            {"name": "Camera", "tag": "MainCamera", "components": [{"type": "Camera", "fieldOfView": 90}]},
            {"name": "Quad", "position": [0, 0, 0.5], "components": [
                {"type": "MeshRenderer", "mesh": "quad", "material": {"shading": "Unlit"}},
                {"type": "VideoPlayer"}, {"type": "Recorder"}]}]})");
        player =
            ReadTemplate(*OpenFolder(folder.Path()), "stage.json")->Instantiate()->Child<VideoPlayer>("Quad");
        player->passEnded.Listen(player, [this] { ++passes; });
    }

    void Prepare(const std::string& path) {
        player->SetUrl("file://" + path);
        player->Prepare();
        // Frames() waits for the workers and delivers their answers, so the player is either
        // prepared or has failed after this one frame.
        Frames();
    }

    /// The frames of a counting video that the screen shows in the next game frames.
    std::vector<int> Shown(int count, float seconds = 1.0f / 30) {
        std::vector<int> numbers;
        for (; count > 0; --count) {
            Frames(1, seconds);
            numbers.push_back(FrameNumber(graphics.ReadScreen().At(20, 20)));
        }
        return numbers;
    }

    // Frames() draws only while a Graphics exists, so this member is what puts pictures on the
    // screen.
    Graphics graphics{{.screen = {40, 40}}};
    Ref<VideoPlayer> player;
    int passes = 0;
};

TEST_F(Video, ShowsTheFrameThatGameTimeCallsFor) {
    Prepare(MakeCountingVideo(folder.Path("a.mp4"), 30));
    ASSERT_TRUE(player->IsPrepared());
    EXPECT_EQ(player->CurrentTexture()->Dimensions(), Size(64, 32));
    EXPECT_THAT(Shown(2), ElementsAre(0, 0));

    player->Play();
    // A step counts after its frame is shown, so the first frame is 0 and the position is then 3.
    // Half steps pass 3, 3.5, 4 and 4.5 and show 3, 3, 4, 4; steps of 0.1 s then move three frames
    // at a time, from 5 to 17.
    EXPECT_THAT(Shown(3), ElementsAre(0, 1, 2));
    EXPECT_THAT(Shown(4, 1.0f / 60), ElementsAre(3, 3, 4, 4));
    EXPECT_THAT(Shown(5, 0.1f), ElementsAre(5, 8, 11, 14, 17));
    player->Pause();
    EXPECT_THAT(Shown(2), ElementsAre(17, 17));
    player->Play();
    // The last long step had already moved the position to 20 before the pause.
    EXPECT_THAT(Shown(2), ElementsAre(20, 21));
    player->SeekFrame(7);
    EXPECT_THAT(Shown(2), ElementsAre(7, 8));
}

TEST_F(Video, HoldsItsLastFrameAtTheEndAndCanPlayAgain) {
    Prepare(MakeCountingVideo(folder.Path("a.mp4"), 3));
    player->Play();
    EXPECT_THAT(Shown(3), ElementsAre(0, 1, 2));
    // The third frame is on screen but its time is not yet over; the pass ends with the next step.
    EXPECT_EQ(passes, 0);
    EXPECT_THAT(Shown(3), ElementsAre(2, 2, 2));
    EXPECT_EQ(passes, 1);
    EXPECT_TRUE(player->IsPaused());

    player->Play();
    EXPECT_THAT(Shown(5), ElementsAre(0, 1, 2, 2, 2));
    EXPECT_EQ(passes, 2);
}

TEST_F(Video, LoopsWithoutAGapAndKeepsItsSoundInStep) {
    // The sound is shorter than the video: low for six frames, high for six, then silent for six.
    const std::string sound = "-f lavfi -i 'aevalsrc=sin(2*PI*t*(300+600*gte(t\\,0.2)))/4:d=0.4'";
    Prepare(MakeCountingVideo(folder.Path("a.mp4"), 18, {64, 32}, sound));
    player->loop = true;
    player->Play();
    for (int frame = 0; frame < 80; ++frame) {
        EXPECT_THAT(Shown(1), ElementsAre(frame % 18));
        const int pitches[] = {300, 900, 0};
        // The first frame of each section may still hold some of the tone before it, so its pitch
        // is not judged.
        if (frame % 6 == 0) continue;
        const int tone = frame % 18 / 6;
        EXPECT_NEAR(Pitch(), pitches[tone], 35) << frame;
    }
    // Eighty frames are four passes of 18 and eight frames more.
    EXPECT_EQ(passes, 4);

    player->Self()->SetActive(false);
    Frames(2);
    EXPECT_TRUE(player->IsPaused());
    EXPECT_EQ(Pitch(), 0);
}

TEST_F(Video, ShowsEveryCodingUprightInItsColors) {
    const std::string picture = folder.Write("a.png", EncodePng(Quarters({66, 34})));
    const std::string plain = MakeMedia(folder.Path("plain.mp4"), "-i " + picture + " -pix_fmt yuv420p");
    // A turn in the metadata, ten bits without colour subsampling, full-range levels and the
    // BT.709 matrix. Each needs its own handling on the way to the screen.
    const std::string cases[] = {
        "-i " + plain + " -c copy -metadata:s:v rotate=90", "-i " + picture + " -pix_fmt yuv444p10le",
        "-i " + picture + " -pix_fmt yuvj420p",
        "-i " + picture + " -vf scale=out_color_matrix=bt709 -colorspace bt709 -pix_fmt yuv420p"};
    for (const std::string& arguments : cases) {
        const std::string clip = MakeMedia(folder.Path("b.mp4"), arguments);
        const Picture expected = DecodePicture(ReadFile(MakeMedia(folder.Path("b.png"), "-i " + clip)), "b");
        Prepare(clip);
        EXPECT_EQ(player->CurrentTexture()->Dimensions(), expected.size) << arguments;
        EXPECT_EQ(QuarterColors(graphics.ReadScreen()), QuarterColors(expected)) << arguments;
    }
}

TEST_F(Video, AListenerMayRewindOrReplaceIt) {
    const std::string path = MakeCountingVideo(folder.Path("a.mp4"), 4);
    player->SetClip(Make<VideoClip>(ReadFile(path), "a.mp4"));
    player->frameReady.Listen(player, [this](int index) {
        // This seeks from within the player's own event. Frame 2 is still shown, and 1 follows it
        // in place of 3.
        if (index == 2) player->SeekFrame(1);
    });
    player->Play();
    EXPECT_THAT(Shown(5), ElementsAre(0, 1, 2, 1, 2));

    // Here the listener takes away the very video whose frame is being announced. A new address
    // stays unprepared until Prepare() is called.
    player->frameReady.Listen(player, [&] { player->SetUrl(path); });
    Frames(2);
    EXPECT_FALSE(player->IsPrepared());
}

TEST_F(Video, ABrokenOrMissingFileIsAnErrorThatNamesItAndRaisesFailedOnce) {
    int failures = 0;
    player->prepared.Listen(player, [] { ADD_FAILURE(); });
    player->failed.Listen(player, [&] { ++failures; });
    Prepare(folder.Write("bad.mp4", "not a video"));
    // Playing a video that failed to load must not report the failure again.
    player->Play();
    Frames(5);
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("bad.mp4")));
    EXPECT_EQ(failures, 1);

    Prepare(folder.Path("none.mp4"));
    Frames(5);
    EXPECT_FALSE(player->IsPrepared());
    // The log keeps its earlier entries, so the first file's error is still listed.
    EXPECT_THAT(log.Errors(), ElementsAre(testing::HasSubstr("bad.mp4"), testing::HasSubstr("none.mp4")));
    EXPECT_EQ(failures, 2);
    // The fixture's destructor expects a log without errors, so the intended ones have to go.
    log.entries.clear();
}

TEST_F(Video, ARecordingKeepsThirtyFramesASecondAndSurvivesItsObject) {
    Prepare(MakeCountingVideo(folder.Path("a.mp4"), 30));
    const auto recorder = player->Get<Recorder>();
    recorder->folder = folder.Path("Captures");
    recorder->fileName = "clip";
    recorder->maxSize = {28, 100};
    recorder->StartRecording();
    player->Play();
    // At 60 steps a second each video frame is shown twice, and the recording takes every other
    // step: steps 0, 2, ... 28 give 15 frames, or 0.5 s.
    Frames(29, 1.0f / 60);
    // Nobody stops the recording. The object's end has to complete the file, and the next frame
    // lets that happen.
    recorder->Self()->Destroy();
    Frames();

    const std::string clip = folder.Path("Captures/clip.mp4");
    // The 40 x 40 screen is shrunk to fit 28 x 100 and keeps its shape, hence 28 x 28.
    EXPECT_EQ(Probe(clip, "stream=codec_name,width,height,duration"), "h264,28,28,0.500000");
    VideoReader reader(clip);
    for (int frame = 0; frame < 15; ++frame) EXPECT_EQ(FrameNumber(reader.Next().value().At(14, 14)), frame);
}

TEST_F(Video, ARecordingThatCannotStartWarnsOnce) {
    const auto recorder = player->Get<Recorder>();
    recorder->folder = folder.Path("Captures");
    // The name leads out of the recorder's folder, so no recording may start, and three attempts
    // may leave only one warning.
    recorder->fileName = "../outside";
    for (int attempt = 0; attempt < 3; ++attempt) recorder->StartRecording();
    EXPECT_FALSE(recorder->IsRecording());
    EXPECT_EQ(log.Warnings().size(), 1u);
}

}  // namespace
}  // namespace arshow
