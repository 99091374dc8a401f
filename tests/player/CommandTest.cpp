/*
 * Sends commands to a simulated player and checks what the host hears back: status words, error
 * records and debug lines. A refused command must cost one readable, short error and leave the
 * running show untouched, while an accepted one replaces the show. Several tests go through tables
 * of commands against one Play, whose lists of errors and statuses keep growing, so the expected
 * counts and lists grow along with them.
 */
#include "bridge/Commander.h"
#include "kit/Play.h"
#include "support/LogCatcher.h"
#include "support/Pixels.h"

namespace arshow {
namespace {

using namespace testing;

const std::string kStar = AssetJson("star", "gltf", R"({"modelName": "star.glb"})", R"("scale": "0.4")");

TEST(Command, OneThatIsRefusedGivesOneErrorAndLeavesTheTaskRunning) {
    // Each pair is a command and a word that its error must contain. Broken JSON, a list, an empty
    // text, 100000 open brackets and bytes that are not UTF-8 fail as a whole; the later rows
    // parse but hold a bad member.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"scanInfo": {"apiSecret": "hush-hush" oops)", "command"},
        {"[1, 2]", "command"},
        {"", "command"},
        {std::string(100000, '['), "command"},
        {"{\"lineID\": \"\xff\xfe\"}", "command"},
        {R"({"taskID": "9", "assets": "hush-hush"})", "assets"},
        {R"({"taskID": "9", "lineID": "sample", "scanMode": "ImageTrack", "lang": "EN"})", "lang"},
        {R"({"taskID": "9", "scanMode": "ImageTrack", "lineID": "a/../../b"})", "lineID"},
        {R"({"taskID": "9", "scanMode": "ImageTrack", "lineID": "/etc"})", "lineID"}};
    Play play;
    const LogCatcher log;
    play.Start(PosterCommand({kStar}, R"("star")"));
    std::size_t errors = 0;
    for (const auto& [command, named] : cases) {
        play.Command(command);
        play.Wait();
        // Counting up inside the check demands exactly one new error per command. It is an assert
        // because a wrong count would make the rows after it fail too.
        ASSERT_THAT(play.Errors(), SizeIs(++errors)) << command.substr(0, 80);
        EXPECT_THAT(play.Errors().back(), HasSubstr(named));
    }
    // Two of the commands carry this word as a value; quoting their text in the log would reveal
    // it.
    EXPECT_THAT(log.Infos(), Each(Not(HasSubstr("hush"))));
    // The refused commands that have a taskID say 9, so 7 shows that the running task kept its
    // own.
    EXPECT_EQ(CurrentCommand().taskID, "7");
    play.FacePoster();
    play.Tap("star");
    play.Wait();
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_GOODGAME_BACK"));
}

TEST(Command, LongIdsAreRefusedAndAnErrorQuotesNoMoreThanTheStartOfAText) {
    const std::string huge(10 << 20, 'x');
    // 129 characters are too many for a taskID and for an assetName alike.
    const std::string id(129, 'i');
    const auto star = [](const std::string& name, const std::string& type, const std::string& model) {
        return AssetJson(name, type, R"({"modelName": ")" + model + R"("})");
    };
    const std::pair<std::string, std::string> cases[] = {
        {R"({"scanMode": "ImageTrack", "lineID": ")" + huge + R"("})", "lineID"},
        {PosterCommand({kStar}, "", R"("taskID": ")" + id + '"'), "taskID"},
        {PosterCommand({star(id, "gltf", "star.glb")}, ""), "assetName"},
        {R"({"lineID": "sample", "scanMode": ")" + huge + R"("})", "scanMode"},
        {PosterCommand({star("a", huge, "star.glb")}, ""), "assetType"},
        {PosterCommand({star("a", "gltf", huge)}, ""), "\"a\""},
        {PosterCommand({star("a", "gltf", "star.glb")}, "",
                       R"("scanInfo": {"images": [{"imageName": ")" + huge + R"("}]})"),
         "file name"}};
    Play play;
    std::size_t records = 0;
    for (const auto& [command, named] : cases) {
        play.Command(command);
        play.Wait(0.2f);
        const auto sent = play.Sent("U3d_ErrorData");
        // One command may log several errors. The first new one must name the fault; the loop then
        // checks the size of all the new ones and leaves records at the place where the next
        // command's errors begin.
        const auto errors = play.Errors();
        ASSERT_GT(errors.size(), records) << named;
        EXPECT_THAT(errors[records], HasSubstr(named));
        for (; records < errors.size(); ++records) {
            // With no run of 65 x's in the text, at most 64 in a row are quoted out of 10,485,760.
            EXPECT_THAT(errors[records], Not(HasSubstr(std::string(65, 'x')))) << named;
            EXPECT_LT(sent[records].size(), 8000u) << named;
        }
    }
}

TEST(Command, OneThatIsRefusedLeavesTheRunningShowAsItWas) {
    const std::string good = PosterCommand({kStar}, R"("star")");
    // The text to cut includes the comma and space after the member, so what remains is still
    // valid JSON.
    const auto without = [&](const std::string& member) { return Replaced(good, member, ""); };
    // A misspelling, a trailing space and an added Collect count as no mode, and Null and Enter
    // are refused in the same way.
    const std::pair<std::string, std::string> cases[] = {
        {PosterCommand({kStar}, "", R"("scanMode": "ImageTrak")"), "scanMode"},
        {PosterCommand({kStar}, "", R"("scanMode": "")"), "scanMode"},
        {PosterCommand({kStar}, "", R"("scanMode": "ImageTrack ")"), "scanMode"},
        {PosterCommand({kStar}, "", R"("scanMode": "Null")"), "scanMode"},
        {PosterCommand({kStar}, "", R"("scanMode": "Enter")"), "scanMode"},
        {PosterCommand({kStar}, "", R"("scanMode": "CheckDeviceCollect")"), "scanMode"},
        {without(R"("scanMode": "ImageTrack", )"), "scanMode"},
        {"{}", "scanMode"},
        // Each of these would make the resource folder itself, or its parent, the route.
        {without(R"("lineID": "sample", )"), "lineID"},
        {PosterCommand({kStar}, "", R"("lineID": "")"), "lineID"},
        {PosterCommand({kStar}, "", R"("lineID": null)"), "lineID"},
        {PosterCommand({kStar}, "", R"("lineID": ".")"), "lineID"},
        {PosterCommand({kStar}, "", R"("lineID": "..")"), "lineID"},
        {PosterCommand({kStar}, "", R"("lineID": "sample/.")"), "lineID"},
        {R"({"scanMode": "CheckDevice", "lineID": ".."})", "lineID"}};
    Play play;
    play.Start(good);
    play.FacePoster();
    ASSERT_TRUE(play.IsShown("star"));
    std::size_t errors = 0;
    for (const auto& [command, named] : cases) {
        play.Command(command);
        play.Wait(0.2f);
        ASSERT_THAT(play.Errors(), SizeIs(++errors)) << command;
        EXPECT_THAT(play.Errors().back(), HasSubstr(named)) << command;
        EXPECT_TRUE(play.IsShown("star")) << command;
        EXPECT_TRUE(play.IsShown("Canvas/Back")) << command;
        EXPECT_EQ(CurrentCommand().lineID, "sample") << command;
    }
    EXPECT_EQ(CurrentCommand().scanMode, ScanMode::ImageTrack);
    play.Tap("star");
    play.Wait();
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_GOODGAME_BACK"));
}

TEST(Command, OneThatIsRefusedInTheSameFrameUndoesNoOther) {
    Play play;
    play.Start(PosterCommand({kStar}, ""));
    // No wait parts the two commands, so the good one is still pending when the bad one is
    // refused. The first show lists nothing for its poster, so seeing the star below proves that
    // the good command was carried out.
    play.Command(PosterCommand({kStar}, R"("star")"));
    play.Command(PosterCommand({kStar}, "", R"("scanMode": "ImageTrak")"));
    play.Await("UNITY_LOADFINISH");
    play.FacePoster();
    EXPECT_TRUE(play.IsShown("star"));
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("ImageTrak")));
}

TEST(Command, ASecondOneReplacesTheTaskWithoutAWord) {
    Play play;
    play.Start(SampleCommand("image"));
    play.FacePoster();
    ASSERT_TRUE(play.IsShown("lighthouse"));
    play.Start(PosterCommand({kStar}, R"("star")"));
    play.Wait(0.3f);
    EXPECT_FALSE(FindByPath("lighthouse"));
    EXPECT_TRUE(play.IsShown("star"));
    play.TurnAway();
    EXPECT_TRUE(play.IsShown("Canvas/Line")) << "the first task's picture no longer counts as found";
    // Two loads with nothing between them: a task that is replaced sends no ending word.
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_LOADFINISH"));
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(Command, ATaskEndsOnceAndItsWordPrecedesTheNextTask) {
    const std::pair<const char*, const char*> cases[] = {{"Good", "UNITY_GOODGAME_BACK"},
                                                         {"Failed", "UNITY_GAMEFAILED_BACK"},
                                                         {"Broken", "UNITY_BROKEN"},
                                                         {"", "UNITY_BACK"}};
    Play play;
    play.Start(PosterCommand({kStar}, ""));
    std::vector<std::string> expected{"UNITY_LOADFINISH"};
    for (const auto& [backValue, word] : cases) {
        // Back comes first and decides the word; ARBroken right after it must neither replace that
        // word nor add another. An empty value gives the plain UNITY_BACK.
        Commander::Instance()->Back(backValue);
        Commander::Instance()->ARBroken();
        EXPECT_EQ(play.Statuses(), expected) << "the word waits for the scene to go";
        play.Start(PosterCommand({kStar}, ""));
        // A round adds the old task's word and then the new task's load, so after "Good" the list
        // reads UNITY_LOADFINISH, UNITY_GOODGAME_BACK, UNITY_LOADFINISH.
        expected.insert(expected.end(), {word, "UNITY_LOADFINISH"});
        EXPECT_EQ(play.Statuses(), expected);
    }
}

TEST(Command, BackWorksAboveTheCoverOfAShowThatNeverCompletes) {
    Play play;
    // Outside play a missing file leaves the show to wait for ever.
    play.Command(PosterCommand({kStar, AssetJson("odd", "simplemodel", R"({"modelName": "missing"})")}, "",
                               R"("scanMode": "ImageTrackCollect")"));
    play.Wait(0.5f);
    EXPECT_THAT(play.Sent("U3d_DebugLog"), ElementsAre(HasSubstr("odd")));
    // Black in the middle shows that the cover is still up, so the tap that follows has to reach a
    // button above it.
    EXPECT_THAT(PixelAtShare(play.desktop.player.ReadScreen(), {0.5f, 0.5f}), NearColor(kBlack));
    play.Tap("Back");
    play.Wait();
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_BACK"));
}

TEST(Command, ABrokenSessionEndsTheTask) {
    // Without the camera permission the session breaks by itself. The host hears this as the
    // task's ending and gets no error record.
    Play play({.camera = R"({"device": {"cameraPermission": false}})"});
    play.Command(PosterCommand({kStar}, ""));
    play.Wait(1);
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_BROKEN"));
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(Command, EachPlatformHasItsOwnRoots) {
    for (const Platform platform : {Platform::Android, Platform::IPhone, Platform::Desktop}) {
        PlaySetup setup;
        setup.player.engine.application.platform = platform;
        Play play(setup);
        // A lineID given as a number is accepted and becomes the folder name "42".
        play.Command(R"({"lineID": 42, "scanMode": "ImageTrack"})");
        play.Wait();
        // The enumerator's value is the index, so the order here has to follow Platform. On the
        // desktop the lineID plays no part in the folder.
        const std::string expected[] = {"jar:file://" + play.Path("resource/42"), "file://" + play.Path("42"),
                                        CurrentFolder() + "/StreamingAssets"};
        EXPECT_EQ(CurrentCommand().resourcesFullPath, expected[static_cast<int>(platform)]);
        EXPECT_EQ(CurrentCommand().resourcesSimplePath, PathOf(expected[static_cast<int>(platform)]));
    }
}

TEST(HostMessages, OnlyErrorsAreForwardedAndAFailingHostCausesNoLoop) {
    Play play;
    LogWarning("a warning");
    Log(LogKind::Assert, "an assertion");
    EXPECT_THAT(play.Errors(), IsEmpty());

    // This handler throws on the very message that reports an error. If its failure were logged as
    // an error too, that would be sent, fail and be logged again without end; exactly one record
    // shows that the chain stops.
    play.desktop.mailbox.onMessage = [](const Message&) { throw Error("the host fails"); };
    LogError("错误");
    EXPECT_THAT(play.Errors(), ElementsAre("错误"));

    play.desktop.mailbox.onMessage = {};
    LogError("{}", std::string(5000, 'y'));
    // 5000 characters are cut to the first 1024 and three dots, 1027 in all.
    EXPECT_EQ(play.Errors().back(), std::string(1024, 'y') + "...") << "a record stays small";
}

}  // namespace
}  // namespace arshow
