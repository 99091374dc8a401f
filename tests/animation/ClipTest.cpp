/*
 * Checks the sampling of a single track, then the players built on it: ClipPlayer, which plays a
 * clip by name, and StateMachine, which picks clips by parameters. The prefabs are JSON strings
 * that go through the same template reader as real ones, so the tests cover parsing too. Time
 * passes in frames of 0.05 s, hence the small tolerances on values in mid-clip.
 */
#include "animation/AnimationFixture.h"
#include "animation/ClipPlayer.h"
#include "animation/StateMachine.h"

namespace arshow {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using ClipTest = AnimationFixture;

// The keys lie at 1, 3 and 4 s, and times outside them take the nearest key's value. At 1.5 s a
// quarter of the first span has passed: linear gives 2 + 4 * 0.25 = 3, smooth gives 2 + 4 *
// 0.15625 = 2.625. The cubic spline stores three numbers for each key: incoming tangent, value,
// outgoing tangent. Halfway through the span of 2 s that makes 1 + 1 + 3 + 0.5 = 5.5.
TEST(AnimationTrack, Interpolates) {
    const struct {
        Interpolation interpolation;
        std::vector<float> values;
        float time, expected;
    } cases[] = {{Interpolation::Linear, {2, 6, 6}, 0, 2},
                 {Interpolation::Linear, {2, 6, 6}, 1.5f, 3},
                 {Interpolation::Linear, {2, 6, 7}, 9, 7},
                 {Interpolation::Step, {2, 6, 6}, 2.9f, 2},
                 {Interpolation::Smooth, {2, 6, 6}, 1.5f, 2.625f},
                 {Interpolation::Smooth, {2, 6, 6}, 3.5f, 6},
                 {Interpolation::CubicSpline, {9, 2, 4, -2, 6, 9, 9, 9, 9}, 2, 5.5f}};
    for (const auto& [interpolation, values, time, expected] : cases) {
        std::vector<float> value;
        AnimationTrack{"", "Light.range", interpolation, {1, 3, 4}, values}.Sample(time, value);
        EXPECT_THAT(value, ElementsAre(testing::FloatEq(expected))) << int(interpolation) << " at " << time;
    }
}

// Draw and Shoot both move String, but only Draw colours its light and switches Arrow. In Broken
// the first three tracks each have a different fault and the last is good.
constexpr const char* kBow = R"({"name": "Bow", "components": [{"type": "ClipPlayer", "clips": [
    {"name": "Draw", "tracks": [
        {"path": "String", "property": "position", "times": [0, 1], "values": [[0, 0, 0], [0, 0, -2]]},
        {"path": "String", "property": "Light.color", "times": [0, 1], "values": ["#000000", "#ff0000"]},
        {"path": "Arrow", "property": "active", "times": [0, 0.9], "values": [false, true]}]},
    {"name": "Shoot", "tracks": [
        {"path": "String", "property": "position", "times": [0, 2], "values": [[0, 0, 0], [2, 0, 0]]}]},
    {"name": "Broken", "tracks": [
        {"path": "Lost", "property": "scale", "times": [0], "values": [[1, 1, 1]]},
        {"property": "position", "times": [0], "values": [1]},
        {"property": "Light.range", "times": [0], "values": [1]},
        {"property": "scale", "times": [0], "values": [[3, 3, 3]]}]}]}],
    "children": [{"name": "String", "components": [{"type": "Light"}]}, {"name": "Arrow"}]})";

TEST_F(ClipTest, PlaysOnceAndHolds) {
    const auto player = Instantiate(kBow)->Get<ClipPlayer>();
    const auto string = player->Child("String");
    player->PlayOnce("Draw");
    // Three quarters through Draw, z is -2 * 0.75 = -1.5, and Arrow's key at 0.9 s has not been
    // reached.
    Pass(0.75f);
    EXPECT_THAT(string->LocalPosition(), IsCloseTo(Vector3(0, 0, -1.5f)));
    EXPECT_THAT(string->Get<Light>()->color, NearColor({0.75f, 0, 0}));
    EXPECT_FALSE(player->Child("Arrow")->IsActive());
    EXPECT_NEAR(player->TimeOf("Draw"), 0.75f, 1e-4);
    EXPECT_EQ(player->TimeOf("Shoot"), 0);

    // The clip is 1 s long, so its time stops at 1 and the last values stay.
    Pass(2);
    EXPECT_THAT(string->LocalPosition(), IsCloseTo(Vector3(0, 0, -2)));
    EXPECT_TRUE(player->Child("Arrow")->IsActive());
    EXPECT_EQ(player->TimeOf("Draw"), 1);

    // The second argument is the time to start from: 1 s plus the 0.5 s that pass puts x at 1.5.
    // Shoot has no track for the light, which therefore returns to the colour it had before Draw.
    player->PlayOnce("Shoot", 1);
    Pass(0.5f);
    EXPECT_THAT(string->LocalPosition(), IsCloseTo(Vector3(1.5f, 0, 0)));
    EXPECT_EQ(string->Get<Light>()->color, kWhite);
}

TEST_F(ClipTest, ReportsWhatDoesNotFitOnceAndPlaysTheRest) {
    const auto player = Instantiate(kBow)->Get<ClipPlayer>();
    EXPECT_THAT([&] { player->PlayOnce("Dance"); }, AllOf(FailsWith("prop.json"), FailsWith("Dance")));
    player->PlayOnce("Broken");
    // Twenty frames play the faulty tracks again and again, yet each is reported a single time.
    Pass(1);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("Lost"), HasSubstr("3 numbers"), HasSubstr("Light.range")));
    EXPECT_EQ(player->Self()->LocalScale(), Vector3(3));
}

// These faults surface while the template is being read, before anything plays: a count of values
// that differs from the count of times, no keys at all, times that run backwards, and a key name
// that is not known.
TEST_F(ClipTest, RefusesMalformedTracks) {
    const std::pair<const char*, const char*> cases[] = {
        {R"("times": [0, 1], "values": [1])", "one value for each"},
        {R"("times": [], "values": [])", "one value for each"},
        {R"("times": [1, 0], "values": [1, 2])", "out of order"},
        {R"("time": [0])", "time"}};
    for (const auto& [track, fault] : cases) {
        // Doubled braces stand for literal ones in fmt, so the innermost group is a track object
        // wrapped around the inserted fields.
        const auto json = fmt::format(
            R"({{"components": [{{"type": "ClipPlayer", "clips": [{{"tracks": [{{{}}}]}}]}}]}})", track);
        EXPECT_THAT([&] { Instantiate(json); }, FailsWith(fault));
    }
}

// The transition to Hurt names no state to come from, so it applies in Idle; the way back also
// waits for the end of the hurt clip and has no fade.
constexpr const char* kMonster = R"({"components": [{"type": "StateMachine",
    "clips": [
        {"name": "idle", "loop": true, "tracks": [
            {"property": "position", "times": [0, 1], "values": [[0, 0, 0], [0, 1, 0]]}]},
        {"name": "hurt", "tracks": [{"property": "scale", "times": [0, 1], "values": [[3, 3, 3], [3, 3, 3]]}]}],
    "states": [{"name": "Idle", "clip": "idle"}, {"name": "Hurt", "clip": "hurt"}],
    "transitions": [{"to": "Hurt", "parameter": "Hits", "equals": 2, "fade": 0.5},
                    {"from": "Hurt", "to": "Idle", "parameter": "Hits", "equals": 0, "atEnd": true}]}]})";

TEST_F(ClipTest, StatesFollowTheirParametersAndFadeIntoEachOther) {
    const auto monster = Instantiate(kMonster);
    const auto machine = monster->Get<StateMachine>();
    machine->SetInt("Hits", 1);
    Pass(1.5f);
    // The normalized time counts laps and does not wrap, while the looping clip itself is halfway
    // through its second lap.
    EXPECT_NEAR(machine->NormalizedTime(), 1.5f, 1e-4);
    EXPECT_NEAR(monster->LocalPosition().y, 0.5f, 1e-4);

    machine->SetInt("Hits", 2);
    // Half of the fade of 0.5 s has passed. The scale is midway between 1 and 3, and y midway
    // between the 0.5 where idle was left and the 0 of an object that hurt does not move.
    Pass(0.25f);
    EXPECT_THAT(monster->LocalScale(), IsCloseTo(Vector3(2)));
    EXPECT_NEAR(monster->LocalPosition().y, 0.25f, 1e-4);

    // The parameter already allows the return, but hurt has played for only 0.75 s of its 1 s
    // after this pass; the next one takes it past the end.
    machine->SetInt("Hits", 0);
    Pass(0.5f);
    EXPECT_EQ(machine->CurrentClip()->name, "hurt");
    Pass(0.5f);
    EXPECT_EQ(machine->CurrentClip()->name, "idle");
    EXPECT_EQ(monster->LocalScale(), Vector3(1));
}

TEST_F(ClipTest, StatesStandStillAtSpeedZeroAndBeginAnewWhenShown) {
    const auto monster = Instantiate(kMonster);
    const auto machine = monster->Get<StateMachine>();
    Pass(0.5f);
    machine->speed = 0;
    Pass(0.25f);
    EXPECT_NEAR(monster->LocalPosition().y, 0.5f, 1e-4);
    // Speed stays zero after the object is shown again, so y would still be 0.5 if the state had
    // kept its old time.
    monster->SetActive(false);
    monster->SetActive(true);
    Pass(0.25f);
    EXPECT_EQ(monster->LocalPosition().y, 0);
}

TEST_F(ClipTest, AStateWithoutItsClipIsOneError) {
    Instantiate(R"({"components": [{"type": "StateMachine", "states": [{"name": "Idle", "clip": "nap"}]}]})");
    Pass(1);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("prop.json"), HasSubstr("nap"))));
}

}  // namespace
}  // namespace arshow
