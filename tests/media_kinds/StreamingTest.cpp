/*
 * Drives the streaming player against a local server that releases a sound in measured portions,
 * so each test fixes how much has arrived. PlayMusic withholds the body, starts the download and
 * then releases the first portion, and SendUpTo waits until the player's log confirms the amount.
 * The tests then compare the player's flags, its clip, the mixed output and the order of log
 * lines. Two tests at the end do without the fixture, because they start shows of their own.
 */
#include "media/Media.h"
#include "media_kinds/MediaShow.h"
#include "show/media/TrueStreamingAudioPlayer.h"
#include "support/HttpServer.h"
#include "support/LogCatcher.h"

namespace arshow {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// 262,144 bytes, about three seconds of the test sound. Playing begins with the byte after this
// amount.
constexpr std::size_t kBuffer = 256 << 10;

class Streaming : public MediaShow {
protected:
    Streaming() {
        Show("simplemodel", R"("modelName": "radio")");
        radio = play.Object("it")->Get<TrueStreamingAudioPlayer>();
        source = radio->Get<AudioSource>();
    }

    /// Starts on a sound of about 86 KiB a second, of which the server sends so much for now.
    void PlayMusic(float seconds, std::size_t sent) {
        server.Serve("/music", {std::string(AsText(ReadFile(MakeTone(play.Path("music.wav"), seconds))))});
        // Holds the sound back before the request goes out, so that no more than `sent` bytes can
        // reach the player.
        SendUpTo(0);
        radio->PlayMusic(server.Address("/music"));
        SendUpTo(sent);
    }

    void SendUpTo(std::size_t bytes) {
        server.SendUpTo(bytes);
        // The player logs the amount received after a full-width colon, and the wait ends when the
        // last log line carries this number. For 0 there is nothing to wait for.
        if (bytes > 0)
            WaitUntil([&] { return log.entries.back().message.ends_with(fmt::format("：{}", bytes)); });
    }

    void WaitUntil(const std::function<bool()>& condition) {
        for (int frames = 0; !condition(); ++frames) {
            // Ends the wait after 3000 frames. A failed assertion leaves only this function, so
            // the calling test carries on to its own checks.
            ASSERT_LT(frames, 3000);
            play.Wait();
        }
    }

    void WaitUntilHeard() {
        WaitUntil([] { return std::ranges::max(Media::Get().LastMix()) > 0.03f; });
    }

    LogCatcher log;
    HttpServer server;
    Ref<TrueStreamingAudioPlayer> radio;
    Ref<AudioSource> source;
};

TEST_F(Streaming, StartsOnceMoreThanTheBufferHasArrived) {
    PlayMusic(8, kBuffer);
    EXPECT_FALSE(source->IsPlaying());
    SendUpTo(kBuffer + 1);
    WaitUntilHeard();
    EXPECT_TRUE(radio->isLoad);

    server.SendAll();
    WaitUntil([&] { return !radio->isLoad && source->clip->Length() == 8; });
    EXPECT_THAT(log.Infos(), Contains("正常结束下载，所有音频数据下载完毕！"));
    // The rest of the sound arrives while it is already playing, and that must not start it a
    // second time.
    EXPECT_EQ(std::ranges::count(log.Infos(), "获取到最小缓冲量，音频成功加载，开始播放！"), 1);
}

TEST_F(Streaming, AShortSoundStartsWhenItIsCompleteAndIsThenKept) {
    // Two seconds come to about 172 KiB, less than the buffer, so the sound can start only by
    // being complete.
    PlayMusic(2, 100'000);
    EXPECT_FALSE(source->IsPlaying());
    server.SendAll();
    WaitUntilHeard();

    source->Stop();
    // The clip outlasts Stop, so Play resumes without a new download, which `isLoad` being false
    // confirms.
    radio->Play();
    EXPECT_TRUE(source->IsPlaying() && !radio->isLoad);
    radio->StopMusic();
    EXPECT_FALSE(source->clip);
    EXPECT_EQ(log.Infos().back(), "停止操作已结束，资源已清空！");
}

// Waits for the stop to finish before logging, so "stopped" marks its true end among the log
// lines. The Ref is taken by value, which keeps it in the coroutine while that is suspended.
Routine StopAndNote(Ref<TrueStreamingAudioPlayer> radio) {
    co_await radio->StopMusic();
    LogInfo("stopped");
}

TEST_F(Streaming, AStopEndsOnlyAfterTheDownloadHasWoundDown) {
    PlayMusic(8, kBuffer + 1);
    log.entries.clear();
    radio->Run(StopAndNote(radio));
    // Right after the call the stop has merely been requested: the download still counts as
    // running and the clip is there. The frames that follow wind it down.
    EXPECT_TRUE(radio->isLoad && radio->cancel && source->clip);
    play.Wait(0.1f);
    EXPECT_FALSE(radio->isLoad || radio->cancel || source->clip || Request::AnyOpen());
    EXPECT_THAT(log.Infos(),
                testing::ElementsAre("停止播放音乐", "检测到正在加载数据，停止加载！", "已执行停止操作",
                                     "人为中断了数据加载，数据下载被终止！", "重置音乐播放标志",
                                     "停止操作已结束，加载数据过程彻底结束，资源已清空！", "stopped"));
}

TEST_F(Streaming, HidingEndsTheDownloadSoThatItCanStartAgain) {
    PlayMusic(2, 1000);
    radio->Self()->SetActive(false);
    // Checked without a frame in between, so hiding itself must close the request and reset the
    // flag.
    EXPECT_FALSE(radio->isLoad || Request::AnyOpen());
    radio->Self()->SetActive(true);
    server.SendAll();
    radio->Play();
    WaitUntilHeard();
}

TEST_F(Streaming, AFailedRequestIsLoggedAndPlaysNothing) {
    radio->PlayMusic(server.Address("/missing"));
    WaitUntil([&] { return !radio->isLoad; });
    EXPECT_THAT(log.Infos(), Contains("播放外部音频 " + server.Address("/missing") + " 时出错！"));
    EXPECT_FALSE(source->clip);
}

TEST_F(Streaming, TakesAFileOfTheRouteButNoneOutsideIt) {
    EXPECT_EQ(radio->url, "tune.mp3") << "as the sample's radio names it";
    radio->Play();
    WaitUntilHeard();
    WaitUntil([&] { return !radio->isLoad; });
    radio->StopMusic();

    // From `resource/sample` this leads two folders up and out of the route, so it must be refused
    // with an error and leave no clip.
    radio->PlayMusic("../../tune.mp3");
    WaitUntil([&] { return !radio->isLoad; });
    EXPECT_FALSE(source->clip);
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("outside the route")));
}

TEST(StreamingTemplate, SetsEveryFieldThatItLists) {
    Play play;
    play.AddBundle("tuner", R"({"name": "tuner", "components": [{"type": "AudioSource"},
        {"type": "TrueStreamingAudioPlayer", "url": "tune.mp3", "bufferBytes": 4096, "isLoad": false,
         "cancel": false}]})");
    play.Start(PosterCommand({AssetJson("it", "simplemodel", R"({"modelName": "tuner"})")}, ""));
    EXPECT_EQ(play.Object("it")->Get<TrueStreamingAudioPlayer>()->bufferBytes, 4096);
    // No errors means that each field listed in the template was accepted, including the two flags
    // that are set to false.
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(StreamingSample, TheRadioTunesInAtATapAndASecondOneSwitchesItOff) {
    Play play;
    play.Start(SampleCommand("radio"));
    play.FacePoster();
    play.Tap("radio");
    const auto heard = [] { return std::ranges::max(Media::Get().LastMix()) > 0.03f; };
    // Allows up to 300 frames for the sound to arrive, and stops waiting as soon as it is heard.
    for (int frame = 0; frame < 300 && !heard(); ++frame) play.Wait();
    EXPECT_TRUE(heard());
    play.Wait(0.3f);
    play.Tap("radio");
    play.Await("UNITY_GOODGAME_BACK");
    EXPECT_THAT(play.Errors(), IsEmpty());
}

}  // namespace
}  // namespace arshow
