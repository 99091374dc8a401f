/*
 * Types codes into the two props with keys, the code case and the bomb, and checks the display,
 * the statuses sent and the bomb's failure. Both props run through the same table of key presses,
 * while the bomb's own tests count wrong codes up to maxErrorTime. Wrong codes are made by
 * pressing Enter with nothing typed.
 */
#include "props/LockPlay.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::string Bomb(int maxErrorTime, const std::string& more = "") {
    return Prop("prop", "EBomb", more, fmt::format(R"("password": "1", "maxErrorTime": {})", maxErrorTime));
}

TEST(Keypads, EditTheCodeAndRefuseAWrongOne) {
    // The bundle, the path before a key's name, and the path of its display, so that "Keys/" and
    // "4" make "Keys/4".
    const std::array<std::string, 3> props[] = {{"CodeCase", "Keys/", "KeyCanvas/Text"},
                                                {"EBomb", "Buttons/", "InputText"}};
    // Each press builds on the one before. The display takes no third digit: "40" stays "40" after
    // a 7. Enter on a wrong or empty code shows "Error", which Del clears and the next digit
    // replaces. The last row leaves 42, the right code, ready for Enter.
    const std::pair<const char*, const char*> presses[] = {
        {"Del", ""}, {"4", "4"},         {"0", "40"},        {"7", "40"}, {"Del", "4"}, {"Enter", "Error"},
        {"Del", ""}, {"Enter", "Error"}, {"Enter", "Error"}, {"4", "4"},  {"2", "42"}};
    for (const auto& [bundle, keys, display] : props) {
        LockPlay play({Prop("prop", bundle, "", R"("password": "42")")});
        for (const auto& [key, shown] : presses) {
            play.Tap(keys + key);
            EXPECT_EQ(play.Text(display), shown) << bundle << " after " << key;
        }
        play.Tap(keys + "Enter");
        play.Await("UNITY_GOODGAME_BACK", 2.5f);
        // The three wrong codes on the way must have sent nothing, for the bomb as well, which is
        // given no maxErrorTime here.
        EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_GOODGAME_BACK")) << bundle;
    }
}

TEST(Bomb, FailsAtTheLastWrongCodeAndEndsAfterItsExplosionEvenOutOfSight) {
    LockPlay play({Bomb(3)});
    // Two of the three permitted errors, so the task must still be running.
    play.TapAll({"Buttons/Enter", "Buttons/Enter"});
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH"));

    play.Tap("Buttons/Enter");
    // The poster is lost during the explosion, which must still run to its end and send
    // UNITY_BACK.
    play.TurnAway();
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_GAMEFAILED"));
    EXPECT_TRUE(play.IsShown("Exp_Wave_05"));
    EXPECT_FALSE(play.IsShown("prop/Model"));

    play.WaitForEnding();
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_GAMEFAILED", "UNITY_BACK"));
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST(Bomb, NeverGoesOffForAnOperator) {
    // With a limit of 1 the first wrong code would set the bomb off, were it not for this scan
    // mode.
    LockPlay play({Bomb(1, R"("position": "0,0,-0.25")")}, R"("scanMode": "ImageTrackCollect")");
    play.Tap("Buttons/Enter");
    EXPECT_EQ(play.Text("InputText"), "Error");
    EXPECT_TRUE(play.IsShown("prop/Model"));
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH"));
}

TEST(Bomb, OutOfAChestStillEndsTheTaskWhenThePosterIsLost) {
    LockPlay play(
        {Prop("prop", "Chest", R"("rewards": ["bomb"])"),
         Prop("bomb", "EBomb", R"("position": "0,-0.6,0")", R"("password": "1", "maxErrorTime": 1)")});
    play.Tap("prop");
    // The bomb is the chest's reward, so its keys can be pressed once the chest has opened.
    play.WaitForEnding();
    play.Tap("Buttons/Enter");
    play.TurnAway();
    play.Await("UNITY_BACK", 2.5f);
}

}  // namespace
}  // namespace arshow
