/*
 * Opens locks and follows what becomes of their rewards. Several rewards of a chest are gathered
 * under one new object, registered under their joined names, which then hides and shows with the
 * poster. In the collecting scan mode the rewards stay registered one by one instead. A reward can
 * itself be a lock, so endings may form a chain, up to a star whose tap ends the game.
 */
#include "props/LockPlay.h"
#include "show/ShowManager.h"
#include "support/Near.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

std::vector<std::string> TwoStarsInAChest() {
    return {Prop("prop", "Chest", R"("rewards": ["a", "b"])"), Star("a", R"("scale": "0.3", "tips": "")"),
            Star("b", R"("scale": "0.3", "position": "0.3,0,0", "tips": "Yours")")};
}

std::vector<std::string> Registered() {
    std::vector<std::string> names;
    for (const auto& object : ShowManager::Instance()->GetAllObjects()) names.push_back(object->objName);
    return names;
}

TEST(ChestEnding, MakesOneObjectOfTheRewardsThatComesAndGoesWithThePoster) {
    LockPlay play(TwoStarsInAChest());
    const Vector3 goal = play.Object("RewardTarget")->Position();
    // The second tap must not give the rewards again: one "ab" is registered, in place of "a" and
    // "b".
    play.TapAll({"prop", "prop"});
    EXPECT_THAT(Registered(), ElementsAre("prop", "ab"));

    play.WaitForEnding();
    const auto holder = ShowManager::Instance()->GetObject("ab");
    EXPECT_THAT(holder->Self()->Children(), ElementsAre(play.Object("a"), play.Object("b")));
    // The tips of "a" are empty, so the holder's are those of "b".
    EXPECT_EQ(holder->tips, "Yours");
    EXPECT_THAT(play.Object("a")->Position(), IsCloseTo(goal));
    // Kept to show that losing and finding the poster does not scale the rewards again.
    const Vector3 scale = play.Object("a")->WorldScale();

    play.TurnAway();
    EXPECT_FALSE(play.IsShown("a") || play.IsShown("b"));
    play.FacePoster();
    EXPECT_TRUE(play.IsShown("a") && play.IsShown("b") && !play.IsShown("prop"));
    EXPECT_THAT(play.Object("a")->Position(), IsCloseTo(goal));
    EXPECT_THAT(play.Object("a")->WorldScale(), IsCloseTo(scale));
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(ChestEnding, LeavesAnOperatorsRegistryAsItIs) {
    LockPlay play(TwoStarsInAChest(), R"("scanMode": "ImageTrackCollect")");
    play.Object("prop")->Get<ObjectBasic>()->GetRewards(false);
    play.WaitForEnding();
    EXPECT_FALSE(play.IsShown("prop"));
    EXPECT_THAT(Registered(), UnorderedElementsAre("prop", "a", "b"));
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(ChestEnding, SkipsAnUnknownReward) {
    LockPlay play({Prop("prop", "Chest", R"("rewards": ["ghost", "a"])"), Star("a")});
    play.Tap("prop");
    play.WaitForEnding();
    // The unknown name costs one error, and the star beside it is still given and can end the
    // game.
    EXPECT_THAT(play.Errors(), ElementsAre(HasSubstr("ghost")));
    play.Tap("a");
    play.Await("UNITY_GOODGAME_BACK");
}

TEST(ChestEnding, AChainSurvivesLosingThePosterAtEveryLink) {
    const std::string inside = R"("position": "0,-0.4,0.2", "scale": "0.8", )";
    LockPlay play({Prop("prop", "Chest", R"("rewards": ["safe"])"),
                   Prop("safe", "CodeCase", inside + R"("rewards": ["bomb"])"),
                   Prop("bomb", "EBomb", inside + R"("rewards": ["star"])"), Star("star")});
    // The taps that open a link, and the object that must appear after it.
    const std::pair<std::vector<std::string>, const char*> links[] = {
        {{"prop"}, "safe"}, {{"Keys/1", "Keys/Enter"}, "bomb"}, {{"Buttons/1", "Buttons/Enter"}, "star"}};
    for (const auto& [taps, next] : links) {
        for (const std::string& path : taps) play.Tap(path);
        // The poster is lost right after the last tap, so the ending runs unseen, and the next
        // link must stay hidden until the poster is back.
        play.TurnAway();
        play.WaitForEnding();
        EXPECT_FALSE(play.IsShown(next)) << next;
        play.FacePoster();
        ASSERT_TRUE(play.IsShown(next)) << next;
    }
    play.Tap("star");
    play.Await("UNITY_GOODGAME_BACK");
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(LockTemplates, WhatIsMissingIsNamedInOneError) {
    // The bundle, components that leave something out, and the text by which the error must name
    // it.
    const std::array<std::string, 3> cases[] = {
        {"Chest", R"([{"type": "AudioSource"}, {"type": "Chest"}])", "clip"},
        {"CodeCase", R"([{"type": "CodeCase"}])", "Model/Door/KeyCanvas/Keys"},
        {"EBomb", R"([{"type": "EBomb"}])", "Model"},
        {"TresureBox", R"([{"type": "TresureBox"}])", "lockObj"}};
    for (const auto& [bundle, components, missing] : cases) {
        PropPlay play;
        // Doubled braces are literal ones for fmt, so the single pair in the middle takes the
        // components.
        play.AddBundle(bundle, fmt::format(R"({{"components": {}}})", components));
        play.Command(PosterCommand({Prop("prop", bundle)}, R"("prop")"));
        play.FacePoster();
        play.Wait(0.2f);
        EXPECT_THAT(play.Errors(), ElementsAre(testing::AllOf(HasSubstr(bundle), HasSubstr(missing))));
    }
}

}  // namespace
}  // namespace arshow
