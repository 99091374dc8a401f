/*
 * Plays clips frame by frame into the fixture's loopback output and judges them by the pitch and
 * loudness of the last frame and by how many frames they last. A frame is 1/30 s, so the 0.4 s of
 * LowThenHigh() fill 12 frames, six for each tone. The streaming tests add a server that holds
 * data back, and the last test steps a speaker output without the fixture.
 */
#include <thread>

#include "media/AudioSource.h"
#include "media/MediaFixture.h"
#include "scene/Template.h"
#include "support/HttpServer.h"

namespace arshow {
namespace {

class Sound : public MediaFixture {
protected:
    Shared<AudioClip> Load(const std::string& path) { return AudioClip::Decode(ReadFile(path), path); }

    /// 300 Hz for a fifth of a second, then 900 Hz for as long.
    Shared<AudioClip> LowThenHigh() {
        // gte() is 0 before 0.2 s and 1 from then on, which makes 300 or 300 + 600 Hz. The
        // backslash keeps its comma from ending the filter.
        return Load(MakeMedia(folder.Path("a.wav"),
                              "-f lavfi -i 'aevalsrc=sin(2*PI*t*(300+600*gte(t\\,0.2)))/4:d=0.4'"));
    }

    int FramesUntilStopped() {
        int frames = 0;
        // The bound of 1000 makes a source that never stops fail the test instead of hanging it.
        for (; source->IsPlaying() && frames < 1000; ++frames) Frames();
        return frames;
    }

    // The base class is built first, so the world and the media exist when the object is created.
    Ref<AudioSource> source = SceneObject::Create("Speaker")->Add<AudioSource>();
};

TEST_F(Sound, EveryFormatIsHeardAtItsPitchForItsLength) {
    const std::pair<const char*, const char*> cases[] = {{"a.wav", "-ar 8000"},
                                                         {"a.ogg", "-ar 48000 -ac 2"},
                                                         {"a.mp3", "-ar 22050"},
                                                         {"a.aac", ""},
                                                         {"a.m4a", "-ac 6"}};
    for (const auto& [name, options] : cases) {
        source->Play(
            Load(MakeMedia(folder.Path(name), fmt::format("-f lavfi -i sine=600:d=0.5 {}", options))));
        Frames(5);
        // Pitch() counts whole rises within 1/30 s, so one rise more or less is 30 Hz; 35 allows
        // for one.
        EXPECT_NEAR(Pitch(), 600, 35) << name;
        // Half a second is 15 frames, five of which have already run. The range of 15 to 17 leaves
        // room for a coder's padding.
        EXPECT_NEAR(5 + FramesUntilStopped(), 16, 1) << name;
        Frames(2);
        EXPECT_EQ(Pitch(), 0) << name;
    }
}

TEST_F(Sound, RefusesWhatIsNoSoundByName) {
    const std::string other = MakeTone(folder.Path("other.wav"), 0.1f);
    // Nothing at all, a list that only points to a good sound, a video without sound, and a rate
    // of 100 samples a second.
    const Bytes cases[] = {{},
                           ReadFile(folder.Write("list", "ffconcat version 1.0\nfile " + other + "\n")),
                           ReadFile(MakeCountingVideo(folder.Path("silent.mp4"), 1)),
                           ReadFile(MakeMedia(folder.Path("slow.wav"), "-i " + other + " -ar 100"))};
    for (const Bytes& file : cases)
        EXPECT_THAT([&] { AudioClip::Decode(file, "bad.mp3"); }, FailsWith("bad.mp3: "));
}

/// A WAV file of 16-bit samples, silent, that claims `channels` channels.
Bytes WavOf(int channels) {
    Bytes file;
    // Lowest byte first, as WAV wants it: add(8000, 4) writes 40 1F 00 00 in hexadecimal.
    const auto add = [&](std::uint32_t value, int bytes) {
        for (int at = 0; at < bytes; ++at) file.push_back(value >> 8 * at & 0xFF);
    };
    const auto tag = [&](std::string_view text) {
        for (const char letter : text) file.push_back(static_cast<std::uint8_t>(letter));
    };
    const std::uint32_t rate = 8000, blockBytes = 2 * channels, dataBytes = 800 * blockBytes;
    // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's head make 36, and then the samples.
    tag("RIFF"), add(36 + dataBytes, 4), tag("WAVE");
    tag("fmt "), add(16, 4), add(1, 2), add(channels, 2), add(rate, 4), add(rate * blockBytes, 4);
    add(blockBytes, 2), add(16, 2);
    tag("data"), add(dataBytes, 4);
    file.resize(file.size() + dataBytes);
    return file;
}

TEST_F(Sound, SaysHowManyChannelsItCanTake) {
    for (const int channels : {0, 64, 1000})
        EXPECT_THAT([&] { AudioClip::Decode(WavOf(channels), "many.wav"); }, FailsWith("channels")) << channels;
    for (const int channels : {1, 2, 8}) EXPECT_NO_THROW(AudioClip::Decode(WavOf(channels), "a.wav")) << channels;
}

TEST_F(Sound, PauseKeepsThePlaceAndPlayStartsOver) {
    source->Play(LowThenHigh());
    // Seven frames are 0.233 s, just past the change to 900 Hz. The pause of 20 frames outlasts
    // the rest of the clip, so a clock that ran on would show.
    Frames(7);
    source->Pause();
    Frames(20);
    EXPECT_EQ(Pitch(), 0);
    source->Play();
    Frames();
    EXPECT_NEAR(Pitch(), 900, 35);
    // Play() resumes a paused source but starts a playing one from the beginning.
    source->Play();
    Frames();
    EXPECT_NEAR(Pitch(), 300, 35);
    source->Seek(0.3f);
    // Seeking to 0.3 s leaves 0.1 s, or three frames.
    EXPECT_NEAR(FramesUntilStopped(), 3, 1);
}

TEST_F(Sound, LoopsWithoutAGapUntilTheLoopIsSwitchedOff) {
    source->loop = true;
    source->Play(LowThenHigh());
    for (int frame = 0; frame < 40; ++frame) {
        Frames();
        // 65 allows for two miscounted rises, as a frame may touch the change of tone or the
        // loop's seam.
        EXPECT_NEAR(Pitch(), frame % 12 < 6 ? 300 : 900, 65) << frame;
    }
    source->loop = false;
    // Forty frames are three rounds of 12 and four more, so eight remain of the fourth.
    EXPECT_NEAR(FramesUntilStopped(), 8, 1);
}

TEST_F(Sound, FallsSilentWhenHiddenPausedOrGivenAnotherClip) {
    const auto clip = LowThenHigh();
    // Pausing the media must stay the last case: it is not undone, and would silence any source
    // that came after it.
    const std::function<void()> cases[] = {[&] { source->clip = nullptr; }, [&] { source->volume = 0; },
                                           [&] { source->Self()->SetActive(false); },
                                           [&] { source->Self()->Destroy(); },
                                           [&] { media.SetPaused(true); }};
    for (const auto& silence : cases) {
        source = SceneObject::Create("Speaker")->Add<AudioSource>();
        source->Play(clip);
        Frames();
        EXPECT_GT(Loudness(), 0.1f);
        silence();
        Frames(2);
        EXPECT_EQ(Pitch(), 0) << &silence - cases;
    }
}

TEST_F(Sound, ATemplateNamesItsSound) {
    MakeTone(folder.Path("a.ogg"), 0.3f, 750);
    folder.Write("t.json", R"({"components": [{"type": "AudioSource", "clip": "a.ogg", "autoPlay": true}]})");
    ReadTemplate(*OpenFolder(folder.Path()), "t.json")->Instantiate();
    Frames(3);
    EXPECT_NEAR(Pitch(), 750, 35);
}

TEST_F(Sound, AStreamWaitsForASlowServerAndThenGoesOn) {
    const Bytes file = ReadFile(MakeMedia(folder.Path("a.mp3"), "-f lavfi -i sine=600:d=4 -b:a 128k"));
    HttpServer server;
    server.Serve("/a", {std::string(AsText(file))});
    // Half the file is about two of its four seconds, enough for the wait below to reach 1.5 s.
    server.SendUpTo(file.size() / 2);
    const auto clip = AudioClip::Stream(Request::Get(server.Address("/a")), "a");
    source->Play(clip);

    while (clip->Length() < 1.5f) std::this_thread::yield();
    Frames(10);
    EXPECT_NEAR(Pitch(), 600, 35);
    // 200 frames are over six seconds, more than the whole clip. The source must stay at the end
    // of what has arrived, silent but still playing, and not count the wait as played.
    Frames(200);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(Pitch(), 0);

    server.SendAll();
    while (clip->Length() < 3.99f) std::this_thread::yield();
    Frames(2);
    EXPECT_NEAR(Pitch(), 600, 35);
    while (source->IsPlaying()) Frames();
}

TEST_F(Sound, AStreamCanBeDroppedWhileItWaits) {
    HttpServer server;
    server.Serve("/a", {"never sent"});
    server.SendUpTo(0);
    source->Play(AudioClip::Stream(Request::Get(server.Address("/a")), "a"));
    Frames();
    // The test keeps no reference to the clip, so letting go of it here must close the request
    // although the server has sent nothing.
    source->Play(nullptr);
    EXPECT_FALSE(Request::AnyOpen());
}

TEST(Speakers, SoundGoesOnInGameTimeWithOrWithoutACard) {
    const TempFolder folder;
    Media media(SoundOutput::Speakers);
    World world;
    const auto source = SceneObject::Create("Speaker")->Add<AudioSource>();
    source->volume = 0;
    source->Play(AudioClip::Decode(ReadFile(MakeTone(folder.Path("a.wav"), 1)), "a"));
    // The steps add up to 1.1 s of game time for a 1 s tone while hardly any real time passes, so
    // the end cannot depend on a sound card's pace.
    media.Step(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    media.Step(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace arshow
