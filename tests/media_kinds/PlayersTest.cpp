#include <filesystem>

#include "Language/LanguageManager.h"
#include "media/Media.h"
#include "media/VideoPlayer.h"
#include "media_kinds/MediaShow.h"
#include "show/ShowManager.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

bool SoundIsHeard() {
    return std::ranges::any_of(Media::Get().LastMix(), [](float sample) { return sample > 0.03f; });
}

/// What videos and sounds have in common, on a file that lasts one second.
class Players : public MediaShow, public testing::WithParamInterface<std::string> {
protected:
    void ShowWith(const std::string& rules) {
        MakeCountingVideo(InRoute("second.mp4"), 30, {64, 32}, "-f lavfi -i sine=d=1");
        Show(GetParam(), R"("fileName": "second.mp4", )" + rules);
    }
};

TEST_P(Players, ATapStartsEachPassAndTheLastTapEndsTheTask) {
    ShowWith(R"("passLevelCount": 2, "delayTime": 0.5)");
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_FALSE(SoundIsHeard());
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
    play.Wait(1.5f);
    EXPECT_TRUE(object && SoundIsHeard());
    play.Await("UNITY_GOODGAME_BACK", 1.5f);
}

TEST_P(Players, ACountOfZeroStartsTheWaitWithThePlay) {
    ShowWith(R"("autoPlay": true, "delayTime": 0.5)");
    EXPECT_FALSE(TapPasses());
    play.Wait(0.4f);
    EXPECT_TRUE(SoundIsHeard());
    EXPECT_TRUE(TapPasses());
}

TEST_P(Players, LosingTheTargetPausesAVideoButNotASound) {
    ShowWith(R"("autoPlay": true, "passLevelCount": 1)");
    play.TurnAway();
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
    const auto frameSeen = [&] { return std::lround(SeenOn(0, 0).g * 255 / 8); };
    EXPECT_EQ(frameSeen(), 0);

    play.Tap("it");
    const long first = frameSeen();
    EXPECT_LE(first, 2);
    play.Wait(0.5f);
    EXPECT_EQ(frameSeen(), first + 15);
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

    play.Object("it/Quad")->SetActive(false);
    play.Wait();
    EXPECT_THAT(through, NearColor(SeenOn(0.25f, -0.2f), 8));
    EXPECT_FALSE(IsNearColor(through, kRed, 60));
}

TEST_F(MediaShow, AVideoThatCannotBePreparedStaysUnseenAndUntouchable) {
    Show("video", R"("fileName": "missing.mp4")");
    play.Tap("it");
    play.Wait(0.1f);
    EXPECT_FALSE(TapPasses());
    EXPECT_FALSE(play.Object("it/Quad")->Get<Renderer>()->IsEnabled());
    EXPECT_EQ(play.Text("Canvas/Tips"), LanguageManager::Instance()->GetVideoLoadingTip());
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST_F(MediaShow, AVideoThatCannotBeReadIsReportedByName) {
    const std::string good = ReadText(MakeCountingVideo(InRoute("good.mp4"), 30));
    const std::pair<const char*, std::string> cases[] = {{"empty.mp4", ""},
                                                         {"garbage.mp4", std::string(5000, 'x')},
                                                         {"cut.mp4", good.substr(0, good.size() / 3)}};
    std::size_t errors = 0;
    for (const auto& [name, content] : cases) {
        play.AddFile(name, content);
        for (const char* kind : {"video", "transparentvideo"}) {
            Show(kind, fmt::format(R"("fileName": "{}")", name));
            play.Wait(0.2f);
            EXPECT_FALSE(play.Object("it")->Get<VideoPlayer>()->IsPrepared()) << name;
            ASSERT_THAT(play.Errors(), SizeIs(++errors)) << name << " as " << kind;
            EXPECT_THAT(play.Errors().back(), HasSubstr(name));
        }
    }
}

TEST_F(MediaShow, APictureThatDecodesWithErrorsIsReportedByName) {
    const std::string poster = ReadText(SamplePath("route/poster.jpg"));
    play.AddFile("cut.jpg", poster.substr(0, poster.size() / 2));
    Show("texture", R"("fileName": "cut.jpg", "sizeRule": "2")");
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("cut.jpg")));
}

TEST_F(MediaShow, AVideoOutsideTheRouteIsRefused) {
    MakeCountingVideo(play.Path("resource/outside.mp4"), 2);
    Show("video", R"("fileName": "../outside.mp4")");
    EXPECT_FALSE(play.Object("it")->Get<VideoPlayer>()->IsPrepared());
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("../outside.mp4")));
}

TEST_F(MediaShow, AFileThatALinkLeadsOutOfTheRouteIsRefusedByName) {
    const std::string outside = MakeCountingVideo(play.Path("outside/clip.mp4"), 2);
    std::filesystem::create_symlink("/", InRoute("outdir"));
    std::filesystem::create_symlink("/dev/zero", InRoute("endless.ogg"));
    const std::pair<const char*, std::string> cases[] = {{"audio", "endless.ogg"}, {"video", "outdir" + outside}};
    for (const auto& [kind, name] : cases) {
        const std::size_t errors = play.Errors().size();
        Show(kind, fmt::format(R"("fileName": "{}")", name));
        EXPECT_THAT(play.Errors(), SizeIs(errors + 1)) << kind;
        EXPECT_THAT(play.Errors().back(), HasSubstr(name)) << kind;
    }
}

TEST_F(MediaShow, AMissingSoundOrPictureCanStillBePassed) {
    Show("audio", R"("fileName": "missing.mp3", "autoPlay": true, "passLevelCount": 1)");
    EXPECT_TRUE(TapPasses());
    Show("texture", R"("fileName": "missing.png", "sizeRule": "2")");
    EXPECT_TRUE(TapPasses());
}

TEST_F(MediaShow, OnlyAVideoIsCreatedWithoutItsRecord) {
    play.Command(
        PosterCommand({AssetJson("film", "video", "null"), AssetJson("sound", "audio", "null")}, ""));
    play.Wait(0.5f);
    EXPECT_TRUE(ShowManager::Instance()->GetObject("film"));
    EXPECT_FALSE(ShowManager::Instance()->GetObject("sound"));
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("assets[1].assetInfo"), HasSubstr("assets[0].assetInfo")));
}

TEST_F(MediaShow, AMediumThatFollowsTheDeviceOutlastsItsTarget) {
    Show("video", R"("fileName": "sailing.mp4", "autoPlay": true, "passLevelCount": 1)",
         R"("isFollowDevice": true, "position": "0,0,2")");
    play.TurnAway();
    EXPECT_TRUE(play.IsShown("it/Quad") && play.Object("it")->Get<VideoPlayer>()->IsPlaying());
    EXPECT_EQ(play.Object("it")->Parent(), Camera::Main()->Self());
}

}  // namespace
}  // namespace arshow
