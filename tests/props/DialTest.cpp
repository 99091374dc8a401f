/*
 * Plays a box with three number dials and checks how swipes turn them and when the box opens. Box
 * builds the asset for a LockPlay, Swipe or TapAll moves the dials, and Digits reads the result
 * back. The dials begin at 000, so the tests that turn them use 555, a code their swipes never
 * reach.
 */
#include "props/LockPlay.h"
#include "props/Locks/TresureBox.h"

namespace arshow {
namespace {

std::string Box(const std::string& password) {
    return Prop("prop", "TresureBox", "", fmt::format(R"("password": "{}")", password));
}

std::string Digits(const Play& play) { return play.Object("prop")->Get<TresureBox>()->GetInputPassword(); }

TEST(Dials, TurnOneDigitASwipeAndWrapRound) {
    LockPlay play({Box("555")});
    // A digit's angle is 36 degrees times its value, and counts wrap at ten: 12 back from 0 gives
    // 8, at 288 degrees. Each step goes on from the digits that the last one left.
    const std::tuple<const char*, int, const char*, float> steps[] = {{"Dial1", -1, "900", 324},
                                                                      {"Dial2", 11, "910", 36},
                                                                      {"Dial3", -12, "918", 288},
                                                                      {"Dial1", 1, "018", 0}};
    for (const auto& [dial, swipes, digits, angle] : steps) {
        play.Swipe(dial, swipes);
        play.Wait(0.3f);
        EXPECT_EQ(Digits(play), digits);
        EXPECT_NEAR(DeltaDegrees(play.Object(dial)->LocalEulerAngles().y, angle), 0, 0.01) << digits;
    }
}

TEST(Dials, OnlyTheOneLastTouchedTurns) {
    LockPlay play({Box("555")});
    const Vector2 beside(45, 30);
    play.Swipe(beside, 1);
    EXPECT_EQ(Digits(play), "000");

    // A tap selects a dial without turning it, and a second tap keeps it selected. The swipe
    // beside the dials then moves Dial3 alone.
    play.TapAll({"Dial1", "Dial3", "Dial3"});
    play.Swipe(beside, 1);
    EXPECT_EQ(Digits(play), "001");
}

TEST(Dials, TheirFaceFollowsTheFinger) {
    LockPlay play({Box("555")});
    const auto dial = play.Object("Dial2");
    const auto faceHeight = [&] { return Project(dial->PointToWorld({0, 0, -0.13f})).y; };
    const float before = faceHeight();
    play.Swipe("Dial2", -1);
    play.Wait(0.3f);
    EXPECT_GT(faceHeight(), before);
}

TEST(Dials, ACodeOfZerosOpensAtOnce) {
    // The dials already stand at this code, so the lock is gone without a swipe.
    LockPlay play({Box("000")});
    EXPECT_FALSE(play.IsShown("Lock"));
    play.Await("UNITY_GOODGAME_BACK", 2.5f);
}

}  // namespace
}  // namespace arshow
