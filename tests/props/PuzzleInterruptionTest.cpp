/*
 * Interrupts four puzzles at eight moments, by losing the poster, by the Back button or by a new
 * command, and checks that each can still be solved, ended or started afresh. A Moment names the
 * prop, leads up to the interruption with reach, and solves the rest with finish. SetUp runs
 * reach, so each test begins in mid-action, perhaps with a finger still down. LiftAndLinger then
 * takes that finger away after the interruption.
 */
#include "props/PuzzlePlay.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Step = void (*)(PuzzlePlay&);

struct Moment {
    const char* name;
    const char* prop;
    /// Leads up to the interruption.
    Step reach;
    bool fingerIsDown;
    /// Solves the prop from there.
    Step finish;
};

void LineUpBatteries(PuzzlePlay& play) {
    // At 90 degrees each plus pole points straight up on the screen, which lights the lamp.
    for (const char* battery : {"Left", "Middle", "Right"}) play.PointBattery(battery, 90);
}

// For moments at which the user's part is done and the prop only has to run on.
void Nothing(PuzzlePlay&) {}

const Moment kMoments[] = {
    {"Dialling", "telephone", [](auto& play) { play.DialToStop(2); }, true,
     [](auto& play) {
         // The 2 was held at the stop when the poster was lost and still counts, so 0 and 7
         // complete the digits 2, 0, 7.
         play.Dial({0, 7});
     }},
    {"DialReturning", "telephone",
     [](auto& play) {
         play.Dial({2, 0});
         play.DialToStop(7);
         play.Lift();
     },
     false, Nothing},
    {"Cranking", "gramophone",
     [](auto& play) {
         play.Grab("Crank", "Knob");
         play.CircleTo(200);
     },
     true, [](auto& play) { play.WindCrank(); }},
    {"RecordPlaying", "gramophone", [](auto& play) { play.WindCrank(); }, false, Nothing},
    {"TokenDragged", "tower",
     [](auto& play) {
         play.Press("Tokens/3");
         play.Move("Tokens/8", 0.1f);
     },
     true, [](auto& play) { play.DropTokens("314"); }},
    {"SliderMoving", "tower", [](auto& play) { play.DropTokens("314"); }, false, Nothing},
    {"BatteryHeld", "circuit", [](auto& play) { play.Press("Left/Plus"); }, true, LineUpBatteries},
    {"LampLit", "circuit", LineUpBatteries, false, Nothing}};

class PuzzleInterruption : public testing::TestWithParam<Moment> {
protected:
    void SetUp() override { moment.reach(play); }
    void TearDown() override { EXPECT_THAT(play.Errors(), IsEmpty()); }

    void LiftAndLinger() {
        if (moment.fingerIsDown) play.Lift();
        play.Wait(0.6f);
    }

    // Must be declared before play, whose initializer reads moment.prop.
    const Moment& moment = GetParam();
    PuzzlePlay play{moment.prop};
};

TEST_P(PuzzleInterruption, ALostTargetLeavesThePropSolvable) {
    play.TurnAway();
    ASSERT_FALSE(play.IsShown(moment.prop));
    LiftAndLinger();
    // The lit lamp had solved its puzzle before the poster was lost, so its button stays. It is
    // the one moment whose reach is LineUpBatteries itself, which lets the pointers be compared.
    EXPECT_EQ(play.IsShown("Canvas/GoodGame"), moment.reach == LineUpBatteries)
        << "a hidden prop grants nothing";

    play.FacePoster();
    moment.finish(play);
    // Passes waits 0.2 seconds a call and taps the button when it appears, so this gives a slow
    // ending, such as the record's, about eight seconds.
    for (int tries = 0; tries < 40 && !play.Passes(); ++tries) continue;
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_GOODGAME_BACK"));
}

TEST_P(PuzzleInterruption, BackEndsTheTask) {
    play.Tap("Canvas/Back");
    LiftAndLinger();
    // The lit lamp is solved too, but without a tap on its button the task must not be reported as
    // passed.
    EXPECT_THAT(play.Statuses(), ElementsAre("UNITY_LOADFINISH", "UNITY_BACK"));
}

TEST_P(PuzzleInterruption, ANewCommandStartsAfresh) {
    // The same prop is started again while the old finger may still be down. Neither its release
    // nor progress made before may solve the new one.
    play.Begin(moment.prop);
    LiftAndLinger();
    EXPECT_TRUE(play.IsShown(moment.prop));
    EXPECT_FALSE(play.Passes());
}

// GoogleTest takes the moment's name into the test's name, so names must be unique and free of
// spaces.
INSTANTIATE_TEST_SUITE_P(Puzzles, PuzzleInterruption, testing::ValuesIn(kMoments),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace arshow
