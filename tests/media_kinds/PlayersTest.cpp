/*
 * Plays videos, sounds and pictures from the route and checks when a tap passes the task, what is
 * heard or seen meanwhile, and what the host is told when a file cannot be used. The parameterized
 * tests put the same rules to `video` and `audio`, with ShowWith making the file before the show
 * loads it. Later tests read pixels off the screen to tell which frame or which layer is visible.
 * The failure tests send one show after another into the same Play, and EndsForWantOf judges each
 * by the errors it adds.
 */
#include <sys/stat.h>

#include <filesystem>

#include "Language/LanguageManager.h"
#include "media/Media.h"
#include "media/VideoPlayer.h"
#include "media_kinds/MediaShow.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Judges the mixed output instead of a player's state, so a player that runs silently does not
// count as heard.
bool SoundIsHeard() {
    return std::ranges::any_of(Media::Get().LastMix(), [](float sample) { return sample > 0.03f; });
}

/// What videos and sounds have in common, on a file that lasts one second.
class Players : public MediaShow, public testing::WithParamInterface<std::string> {
protected:
    // One file serves both kinds: the sine track gives `audio` its sound, and the counting frames
    // give `video` its picture.
    void ShowWith(const std::string& rules) {
        MakeCountingVideo(InRoute("second.mp4"), 30, {64, 32}, "-f lavfi -i sine=d=1");
        Show(GetParam(), R"("fileName": "second.mp4", )" + rules);
    }
};

// In each pass the second tap comes 0.5 s into the one-second file, and the next 0.6 s lead to
// about 1.1 s, just past its end. After the second pass the delay of 0.5 s has then run for some
// 0.1 s, so the tip is still empty. A further 0.5 s completes the delay.
TEST_P(Players, ATapStartsEachPassAndTheLastTapEndsTheTask) {
    ShowWith(R"("passLevelCount": 2, "delayTime": 0.5)");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_FALSE(SoundIsHeard());
        // TapPasses is used here for its tap, which starts the pass; the task must not end by it.
        EXPECT_FALSE(TapPasses());
        play.Wait(0.5f);
        EXPECT_TRUE(SoundIsHeard());
        EXPECT_FALSE(TapPasses());  // Neither stops it nor starts it over.
        play.Wait(0.6f);
        EXPECT_EQ(Tip(), "");
    }
    play.Wait(0.5f);
    EXPECT_EQ(Tip(), "own tip");
    EXPECT_TRUE(TapPasses());
}

TEST_P(Players, ALoopPassesByItselfAfterItsCount) {
    ShowWith(R"("autoPlay": true, "isLoop": true, "passLevelCount": 2, "autoPass": true)");
    const auto object = play.Object("it");
    // Two rounds of one second end at about 2 s. At 1.5 s the second round is still sounding, and
    // the task then ends without a tap.
    play.Wait(1.5f);
    EXPECT_TRUE(object && SoundIsHeard());
    play.Await("UNITY_GOODGAME_BACK", 1.5f);
}

TEST_P(Players, ACountOfZeroStartsTheWaitWithThePlay) {
    // No `passLevelCount` is given, so the delay runs from the start of the play. The last tap
    // therefore passes although the file is still sounding.
    ShowWith(R"("autoPlay": true, "delayTime": 0.5)");
    EXPECT_FALSE(TapPasses());
    play.Wait(0.4f);
    EXPECT_TRUE(SoundIsHeard());
    EXPECT_TRUE(TapPasses());
}

TEST_P(Players, LosingTheTargetPausesAVideoButNotASound) {
    ShowWith(R"("autoPlay": true, "passLevelCount": 1)");
    play.TurnAway();
    // The comparison with "audio" is the expected value for either kind. A sound runs on while the
    // poster is out of view and so completes its one pass, whereas a video stands still and has
    // the rest of its pass to play after the return.
    EXPECT_EQ(SoundIsHeard(), GetParam() == "audio");
    play.Wait(1);
    play.FacePoster();
    EXPECT_TRUE(SoundIsHeard());
    EXPECT_EQ(TapPasses(), GetParam() == "audio");
}

INSTANTIATE_TEST_SUITE_P(Kinds, Players, testing::Values("video", "audio"),
                         [](const auto& kind) { return kind.param; });

TEST_F(MediaShow, AVideoShowsTheFrameOfItsTime) {
    MakeCountingVideo(InRoute("count.mp4"), 30);
    Show("video", R"("fileName": "count.mp4", "passLevelCount": 1)");
    // Frames are told apart by their green level, which rises by 8 of 255 a frame: a level of 120
    // gives 120 / 8 = 15. Rounding absorbs small errors from compression.
    const auto frameSeen = [&] { return std::lround(SeenOn(0, 0).g * 255 / 8); };
    EXPECT_EQ(frameSeen(), 0);

    play.Tap("it");
    const long first = frameSeen();
    EXPECT_LE(first, 2);
    // Half a second advances the picture by 15 frames, so the 30 frames last one second.
    play.Wait(0.5f);
    EXPECT_EQ(frameSeen(), first + 15);
    // This runs beyond the end, where the last frame, number 29 counted from 0, has to stay.
    play.Wait(1);
    EXPECT_EQ(frameSeen(), 29);
}

TEST_F(MediaShow, TheCameraPictureShowsThroughTheClearPartOfAVideo) {
    // All red; the opacity is full in its left half and none in its right.
    MakeMedia(InRoute("half.mp4"),
              "-f lavfi -i 'color=black:s=128x64:d=0.1,drawbox=0:0:64:64:red:fill,"
              "drawbox=64:0:32:64:white:fill' -pix_fmt yuv420p");
    Show("transparentvideo", R"("fileName": "half.mp4", "sizeRule": "1")");
    EXPECT_THAT(SeenOn(-0.25f, 0), NearColor(kRed, 8));
    const Color through = SeenOn(0.25f, -0.2f);

    // With the quad switched off, the same point shows what lies behind it. The clear half must
    // match that within 8, and the check against red rules out that the opaque colour was seen in
    // both readings.
    play.Object("it/Quad")->SetActive(false);
    play.Wait();
    EXPECT_THAT(through, NearColor(SeenOn(0.25f, -0.2f), 8));
    EXPECT_FALSE(IsNearColor(through, kRed, 60));
}

/// Sends a show of "it" alone and waits for its end, which names the object to the host. Tells whether the
/// host heard of `file` in one error.
bool EndsForWantOf(Play& play, const std::string& kind, const std::string& info, const std::string& file) {
    // The list of errors grows from show to show within one play, so the count from before is
    // needed to demand exactly one new error.
    const std::size_t errors = play.Errors().size();
    play.Command(PosterCommand({AssetJson("it", kind, "{" + info + "}")}, R"("it")"));
    play.Await("UNITY_BACK");
    EXPECT_EQ(play.Sent("U3d_DebugLog").back(),
              "it the file does not exist, please contact the administrator.");
    const auto all = play.Errors();
    return all.size() == errors + 1 && all.back().find(file) != std::string::npos;
}

TEST_F(MediaShow, AMediumWithoutAFileItNeedsIsNamedToTheHostAndEndsAsAMissingTemplate) {
    MakeCountingVideo(InRoute("good.mp4"), 30);
    // A named pipe exists under its name but is no regular file, and opening one to read normally
    // blocks until something writes to it. A check for mere existence would let the test hang
    // here.
    ASSERT_EQ(mkfifo(InRoute("pipe.png").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(InRoute("pipe.mp4").c_str(), 0600), 0);
    std::filesystem::create_directory(InRoute("folder.ogg"));
    // The three kinds with a mask name `poster.jpg` for it, so the file to be reported is the one
    // under `showFileName`.
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"video", R"("fileName": "missing.mp4")", "missing.mp4"},
        {"transparentvideo", R"("fileName": "pipe.mp4")", "pipe.mp4"},
        {"texture", R"("fileName": "missing.png")", "missing.png"},
        {"texture", R"("fileName": "pipe.png")", "pipe.png"},
        {"audio", R"("fileName": "missing.mp3")", "missing.mp3"},
        {"audio", R"("fileName": "folder.ogg")", "folder.ogg"},
        {"cleartexture", R"("maskFileName": "poster.jpg", "showFileName": "pipe.png")", "pipe.png"},
        {"clearvideo", R"("maskFileName": "poster.jpg", "showFileName": "missing.mp4")", "missing.mp4"},
        {"cleartransparentvideo", R"("maskFileName": "poster.jpg", "showFileName": "pipe.mp4")", "pipe.mp4"}};
    for (const auto& [kind, info, file] : cases) EXPECT_TRUE(EndsForWantOf(play, kind, info, file)) << kind;
}

TEST_F(MediaShow, AVideoThatCannotBeReadIsReportedByName) {
    // The bytes of a good video are kept so that `cut.mp4` can begin like a real one and break off
    // after a third, unlike the empty file and the one full of `x`.
    const std::string good = ReadText(MakeCountingVideo(InRoute("good.mp4"), 30));
    const std::pair<const char*, std::string> cases[] = {{"empty.mp4", ""},
                                                         {"garbage.mp4", std::string(5000, 'x')},
                                                         {"cut.mp4", good.substr(0, good.size() / 3)}};
    for (const auto& [name, content] : cases) {
        play.AddFile(name, content);
        for (const char* kind : {"video", "transparentvideo"}) {
            EXPECT_TRUE(EndsForWantOf(play, kind, fmt::format(R"("fileName": "{}")", name), name))
                << name << " as " << kind;
        }
    }
}

TEST_F(MediaShow, APictureThatDecodesWithErrorsIsReportedByName) {
    const std::string poster = ReadText(SamplePath("route/poster.jpg"));
    // The first half still holds the start of the picture, so decoding gets under way before it
    // meets the missing data. Such a partial picture must be reported instead of shown.
    play.AddFile("cut.jpg", poster.substr(0, poster.size() / 2));
    EXPECT_TRUE(EndsForWantOf(play, "texture", R"("fileName": "cut.jpg", "sizeRule": "2")", "cut.jpg"));
}

TEST_F(MediaShow, AFileOutsideTheRouteIsRefusedByName) {
    // Both videos outside the route are real ones, so the refusal cannot come from a missing or
    // broken file.
    MakeCountingVideo(play.Path("resource/outside.mp4"), 2);
    const std::string outside = MakeCountingVideo(play.Path("outside/clip.mp4"), 2);
    // `outdir` links to the root, so `outdir` followed by the full path of the clip reaches it
    // without any `..` in the name. `endless.ogg` links to a device that never reports an end, so
    // reading it whole would not return.
    std::filesystem::create_symlink("/", InRoute("outdir"));
    std::filesystem::create_symlink("/dev/zero", InRoute("endless.ogg"));
    const std::pair<const char*, std::string> cases[] = {
        {"video", "../outside.mp4"}, {"audio", "endless.ogg"}, {"video", "outdir" + outside}};
    for (const auto& [kind, name] : cases) {
        EXPECT_TRUE(EndsForWantOf(play, kind, fmt::format(R"("fileName": "{}")", name), name)) << kind;
    }
}

TEST_F(MediaShow, OnlyAVideoIsCreatedWithoutItsRecordAndThenEndsTheTaskForWantOfAFile) {
    play.Command(
        PosterCommand({AssetJson("film", "video", "null"), AssetJson("sound", "audio", "null")}, ""));
    play.Await("UNITY_BACK");
    // The order matters to ElementsAre: the error for the sound, the second asset, comes before
    // the one for the film. Only the film goes on to be named to the host for want of a file.
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("assets[1].assetInfo"), HasSubstr("assets[0].assetInfo")));
    EXPECT_THAT(play.Sent("U3d_DebugLog"),
                ElementsAre("film the file does not exist, please contact the administrator."));
}

TEST_F(MediaShow, AMediumThatFollowsTheDeviceOutlastsItsTarget) {
    Show("video", R"("fileName": "sailing.mp4", "autoPlay": true, "passLevelCount": 1)",
         R"("isFollowDevice": true, "position": "0,0,2")");
    // An ordinary video pauses when the poster is lost. This one hangs on the camera, so it must
    // stay visible and keep playing.
    play.TurnAway();
    EXPECT_TRUE(play.IsShown("it/Quad") && play.Object("it")->Get<VideoPlayer>()->IsPlaying());
    EXPECT_EQ(play.Object("it")->Parent(), Camera::Main()->Self());
}

}  // namespace
}  // namespace arshow
