/*
 * Turns batteries with the finger and checks when the circuit counts as solved. A battery follows
 * the finger but snaps to 90 or 270 degrees when close, and the circuit lights up and locks once
 * all three agree on one of the two. The last tests cover the noise of its sparks and its
 * repeating sound.
 */
#include "animation/ParticleSystem.h"
#include "props/Circuit/Battery.h"
#include "props/PuzzlePlay.h"

namespace arshow {
namespace {

float TurnOf(const Play& play, const std::string& battery) {
    return play.Object(battery)->Get<Battery>()->CurrentTurn();
}

TEST(Circuit, StartsUnsolvedAndTheSameInEveryRepeatableRun) {
    const auto turns = [] {
        // A new play for each call, so the last check compares two separate runs.
        const PuzzlePlay play("circuit");
        return std::vector{TurnOf(play, "Left"), TurnOf(play, "Middle"), TurnOf(play, "Right")};
    };
    const auto first = turns();
    EXPECT_THAT(first, testing::Each(testing::FloatNear(0, 75)));
    EXPECT_NE(first[0], first[1]);
    EXPECT_EQ(turns(), first);
}

TEST(Circuit, ABatteryPointsAtTheFingerAndSnapsWhenNearlyInPlace) {
    // The finger's direction and the battery's, in degrees. 104 is 14 away from 90 and snaps,
    // while 106 is 16 away and stays.
    const std::pair<float, float> cases[] = {{85, 90},   {104, 90},  {106, 106},
                                             {263, 270}, {120, 120}, {10, 10}};
    PuzzlePlay play("circuit", WithMembers(R"("rotation": "-90,0,0")"));
    for (const auto& [finger, battery] : cases) {
        play.PointBattery("Right", finger);
        EXPECT_NEAR(play.Direction("Right", "Right/Plus"), battery, 1) << finger;
    }
}

TEST(Circuit, LightsUpAndLocksOnceAllBatteriesAgree) {
    for (const float direction : {90, 270}) {
        PuzzlePlay play("circuit");
        // For 90 the finger points at 94 and then 83, which both snap to 90. The right battery at
        // 270 is in line but reversed, so nothing lights up yet.
        play.PointBattery("Left", direction + 4);
        play.PointBattery("Middle", direction - 7);
        play.PointBattery("Right", direction + 180);
        EXPECT_FALSE(play.IsShown("circuit/Effects"));
        play.PointBattery("Right", direction);
        EXPECT_TRUE(play.IsShown("circuit/Effects"));

        play.PointBattery("Left", 0);
        EXPECT_EQ(TurnOf(play, "Left"), TurnOf(play, "Right"));
        EXPECT_TRUE(play.Passes());
    }
}

TEST(Circuit, IsNeverSolvedWithOneBattery) {
    PuzzlePlay play;
    play.ChangeTemplate("Circuit", {{R"("Middle",)", R"("Middle", "active": false,)"},
                                    {R"("Right",)", R"("Right", "active": false,)"}});
    play.Begin("circuit");
    play.PointBattery("Left", 90);
    EXPECT_EQ(TurnOf(play, "Left"), 90);
    EXPECT_FALSE(play.Passes());
}

TEST(Circuit, ScalesTheNoiseOfItsSparks) {
    PuzzlePlay play("circuit");
    for (const float scale : {1.5f, 1.0f}) {
        play.Object("circuit")->SetLocalScale(Vector3(scale));
        play.Wait();
        // Back at scale 1 the noise must be 0.15 again, so it cannot be multiplied up from its
        // last value of 0.225.
        EXPECT_FLOAT_EQ(play.Object("Sparks")->Get<ParticleSystem>()->noiseStrength, 0.15f * scale);
    }
}

TEST(AudioReplay, PlaysAtOnceAndThenAtItsRate) {
    PuzzlePlay play("circuit");
    play.Object("circuit/Effects")->SetActive(true);
    // The waits add up to checks at 0.1, 1.4 and 1.6 s, so the replay starts between the last two.
    for (const auto& [seconds, playing] : {std::pair{0.1f, true}, {1.3f, false}, {0.2f, true}}) {
        play.Wait(seconds);
        EXPECT_EQ(play.Source("circuit/Effects")->IsPlaying(), playing) << seconds;
    }
}

}  // namespace
}  // namespace arshow
