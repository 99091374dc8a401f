/*
 * Checks how sounds and bundles load through ResourcesManager, and how a command's language picks
 * texts and pictures. The AssetCache fixture is itself a player: it runs a command first, so that
 * file names resolve below resource/sample, and Request stores the answers in the order they come.
 * A file not yet loaded is answered on a later frame, one that has loaded or failed before within
 * the call, so a first request needs a Wait before its check.
 */
#include "AssetLoader/Loaders.h"
#include "AssetLoader/ResourcesManager.h"
#include "Language/LanguageManager.h"
#include "common/Extends.h"
#include "kit/Play.h"
#include "support/LogCatcher.h"
#include "support/MediaFiles.h"

namespace arshow {
namespace {

using namespace testing;

class AssetCache : public testing::Test, public Play {
protected:
    AssetCache() {
        Command(PosterCommand({AssetJson("star", "gltf", R"({"modelName": "star.glb"})")}, ""));
        Wait();
        cache = ResourcesManager::Instance();
    }

    void Request(const std::string& file) {
        cache->LoadSound(cache, file, [this](const Shared<AudioClip>& clip) { answers.push_back(clip); });
    }

    Ref<ResourcesManager> cache;
    std::vector<Shared<AudioClip>> answers;
    // Built before the constructor's body runs, so it also catches warnings from the command sent
    // there.
    LogCatcher log;
};

TEST_F(AssetCache, ReadsAFileOnceAndTellsFilesOfOneStemApart) {
    MakeTone(Path("resource/sample/a.wav"), 1);
    MakeTone(Path("resource/sample/a.mp3"), 2);
    // The second a.wav is asked for while the first is still loading and must share its clip. The
    // lengths of 1 and 2 seconds show whether a.mp3 was mistaken for a.wav.
    for (const char* file : {"a.wav", "a.wav", "a.mp3"}) Request(file);
    EXPECT_THAT(answers, IsEmpty());
    Wait();
    ASSERT_THAT(answers, SizeIs(3));
    EXPECT_EQ(answers[0], answers[1]);
    EXPECT_NEAR(answers[2]->Length(), 2, 0.1f);

    Request("a.wav");
    EXPECT_EQ(answers.back(), answers[0]) << "within the call";
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

TEST_F(AssetCache, AnswersEveryRequestForAFailedFileWithNothingAndNamesItOnce) {
    Request("none.wav");
    Wait();
    // The failure is remembered: this request is answered without a Wait and adds no second
    // warning or error.
    Request("none.wav");
    EXPECT_THAT(answers, ElementsAre(IsFalse(), IsFalse()));
    EXPECT_THAT(log.Warnings(),
                ElementsAre("AssetLoader.Load Warning: Asset not load finish jar:file://" +
                            Path("resource/sample/none.wav") + " ----- load state: LoadFail"));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr(Path("resource/sample/none.wav"))));
}

TEST_F(AssetCache, RefusesNamesThatLeaveTheRoute) {
    // The file exists, so the empty answers come from refusing the names and not from a missing
    // file.
    const std::string outside = MakeTone(Path("resource/outside.wav"), 1);
    Request("../outside.wav");
    Request(outside);
    Wait();
    EXPECT_THAT(answers, ElementsAre(IsFalse(), IsFalse()));
    EXPECT_THAT(Errors(), ElementsAre(HasSubstr("../outside.wav"), HasSubstr(outside)));
}

TEST_F(AssetCache, NeverAnswersAfterItsRelease) {
    Request("tune.mp3");
    // Released before a frame has passed, so the request is dropped without even an empty answer.
    cache->Release();
    Wait(0.1f);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(AssetCache, ABundleHandsOverItsTemplateOnALaterFrame) {
    const auto bundle = std::make_shared<AssetBundleAsset>(cache->AddressOf("Chest").value());
    cache->Run(bundle->Load());
    Wait(0.1f);
    // The callbacks fill this by reference, so it must live until both have run.
    std::vector<Shared<Template>> found;
    for (const char* name : {"Chest", "Other"}) {
        cache->Run(
            bundle->LoadAssetAsync<Template>(name, [&](const auto& asset) { found.push_back(asset); }));
    }
    EXPECT_THAT(found, IsEmpty());
    Wait();
    EXPECT_THAT(found, ElementsAre(IsTrue(), IsFalse()));
}

TEST_F(AssetCache, ChainedSettersStartALoopingSoundAndVideo) {
    Request("tune.mp3");
    Wait();
    const auto stage = SceneObject::Create("Stage");
    // StartPlay comes last and hands back the component with the earlier settings in force. The
    // sound must have been answered by now, or at(0) throws.
    const Ref<AudioSource> sound = AudioSourceExtends(stage->Add<AudioSource>())
                                       .SetClip(answers.at(0))
                                       .SetAutoPlay(false)
                                       .SetLoop(true)
                                       .StartPlay();
    const Ref<VideoPlayer> video = VideoPlayerExtends(stage->Add<VideoPlayer>())
                                       .SetClip(nullptr)
                                       .SetUrl(cache->AddressOf("sailing.mp4").value())
                                       .SetLoop(true)
                                       .StartPlay();
    Wait(0.3f);
    EXPECT_TRUE(sound->IsPlaying() && sound->loop);
    EXPECT_TRUE(video->IsPlaying() && video->loop);
}

TEST(Languages, TheCommandPicksTheWordsAndPictures) {
    // Pasted into the command as raw JSON, so null is a real null and the names carry their own
    // quotes; null gives Simplified Chinese.
    const std::pair<const char*, const char*> cases[] = {
        {"null", "ghost文件不存在，请联系管理员。"},
        {R"("zh_Trad")", "ghost文件不存在，請聯繫管理員。"},
        {R"("en")", "ghost the file does not exist, please contact the administrator."}};
    // Shared by all three commands, so the words have to follow each new command and not stay as
    // first chosen.
    Play play;
    for (const auto& [lang, text] : cases) {
        play.Command(PosterCommand({AssetJson("ghost", "simplemodel", R"({"modelName": "none"})")}, "",
                                   std::string(R"("lang": )") + lang));
        play.Wait();
        for (const char* picture : {"Back", "Save", "Reset", "CameraPos", "GoodGame"}) {
            EXPECT_TRUE(LanguageManager::Instance()->GetResourcesSprite(picture)) << lang << picture;
        }
        EXPECT_FALSE(LanguageManager::Instance()->GetResourcesSprite("Other"));
        EXPECT_EQ(play.Await("U3d_DebugLog"), text);
        play.Await("UNITY_BACK");
    }
    EXPECT_THAT(play.Statuses(), SizeIs(3));
}

}  // namespace
}  // namespace arshow
