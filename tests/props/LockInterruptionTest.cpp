/*
 * Interrupts a chest, a box, a code case and a bomb while their animations run, and checks that
 * the task ends properly or goes on. Each Solving value describes one prop and the act that sets
 * it going. The fixture builds the show from it, and SetUp performs that act, so every test body
 * begins just after the animation's trigger.
 */
#include "props/LockPlay.h"

namespace arshow {
namespace {

using testing::IsEmpty;

struct Solving {
    std::string bundle;
    std::string code;
    /// Sets the prop's animation going.
    void (*begin)(LockPlay& play);
};

// GoogleTest finds this by argument lookup and prints the bundle's name for a failing parameter.
void PrintTo(const Solving& solving, std::ostream* out) { *out << solving.bundle; }

const Solving kChest{"Chest", R"("isScale": false)", [](LockPlay& play) { play.Tap("prop"); }};
// The dials start at 000, so one turn of the first gives 100 and opens the box.
const Solving kBox{"TresureBox", R"("password": "100")", [](LockPlay& play) { play.Swipe("Dial1", 1); }};
const Solving kCase{"CodeCase", R"("password": "1")", [](LockPlay& play) {
                        play.TapAll({"Keys/1", "Keys/Enter"});
                    }};
// Enter with nothing typed is a wrong code, and the first one is already the last allowed.
const Solving kBomb{"EBomb", R"("maxErrorTime": 1)", [](LockPlay& play) { play.Tap("Buttons/Enter"); }};

class MidAnimation : public testing::TestWithParam<Solving> {
protected:
    void SetUp() override { GetParam().begin(play); }

    int TimesSent(const std::string& status) const {
        return int(std::ranges::count(play.Statuses(), status));
    }

    // GetParam is set before the fixture is constructed, so it can be used in this initializer.
    LockPlay play{{Prop("prop", GetParam().bundle, R"("rewards": ["star"])", GetParam().code), Star("star")}};
};

TEST_P(MidAnimation, BackEndsTheTaskOnce) {
    // Still within the 2.5 seconds that WaitForEnding allows. The bomb would send UNITY_BACK by
    // itself later, and together with the button's that would make two.
    play.Wait(1.4f);
    play.Tap("Canvas/Back");
    play.WaitForEnding();
    EXPECT_EQ(TimesSent("UNITY_BACK"), 1);
    EXPECT_THAT(play.Errors(), IsEmpty());
}

TEST_P(MidAnimation, ANewCommandGetsNothingOfTheOldShow) {
    play.Wait(0.4f);
    // The new show has a star of the same name but its poster shows nothing. A star that appears
    // later is therefore the old prop's reward.
    play.Start(PosterCommand({Star("star")}, ""));
    // Taken after the new start, so that whatever is added from here on must come from the old
    // show.
    const auto statuses = play.Statuses();
    play.WaitForEnding();
    EXPECT_FALSE(play.IsShown("star"));
    EXPECT_EQ(play.Statuses(), statuses);
    EXPECT_THAT(play.Errors(), IsEmpty());
}

// A separate fixture, since the bomb explodes and brings out no reward. It is left out of this
// suite's values below.
class MidOpening : public MidAnimation {};

TEST_P(MidOpening, AGlanceAwayLeavesTheRewardInItsPlace) {
    // Read while the prop is in view, as the place where the star must end up although the opening
    // was interrupted.
    const Vector3 goal = play.Object("RewardTarget")->Position();
    play.TurnAway();
    EXPECT_FALSE(play.IsShown("prop") || play.IsShown("star"));
    play.FacePoster();
    EXPECT_TRUE(play.IsShown("prop"));
    play.WaitForEnding();
    EXPECT_TRUE(play.IsShown("star") && !play.IsShown("prop"));
    EXPECT_LT(glm::distance(play.Object("star")->Position(), goal), 0.001f);
    // The star keeps its own scale of 0.3 within the prop's 0.8, which makes 0.24 in the world.
    EXPECT_NEAR(play.Object("star")->WorldScale().x, 0.8f * 0.3f, 0.001f);
    EXPECT_THAT(play.Errors(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Locks, MidAnimation, testing::Values(kChest, kBox, kCase, kBomb));
INSTANTIATE_TEST_SUITE_P(Locks, MidOpening, testing::Values(kChest, kBox, kCase));

}  // namespace
}  // namespace arshow
