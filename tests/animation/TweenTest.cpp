/*
 * Checks tweens on their own, awaited by a routine, and joined into a Sequence. Most tests move
 * one object along x with a linear ease, so the expected x can be read straight from the time
 * passed. A tween runs on in the world until it completes, is killed or loses its target, so loops
 * over cases kill what they leave unfinished.
 */
#include "animation/AnimationFixture.h"
#include "animation/Sequence.h"

namespace arshow {
namespace {

using testing::ElementsAre;

class TweenTest : public AnimationFixture {
protected:
    Tween MoveX(float to, float seconds) {
        return TweenLocalPosition(object, Axis::X, to, seconds).SetEase(Ease::Linear);
    }
    float X() const { return object->LocalPosition().x; }

    Ref<SceneObject> object = SceneObject::Create("Thing");
};

// Neighbouring points a thousandth apart may differ by at most 0.02, which exposes a break where
// the pieces of a curve meet.
TEST(Easing, RunsFromZeroToOneWithoutAJump) {
    for (std::size_t index = 0; index < EnumNames(Ease()).size(); ++index) {
        for (int step = 0; step < 1000; ++step) {
            const auto at = [&](int thousandths) { return Eased(Ease(index), float(thousandths) / 1000); };
            ASSERT_NEAR(at(step), at(step + 1), 0.02f) << EnumNames(Ease())[index] << " at " << step;
        }
    }
}

// The start value is read when the delay ends, not when the tween is made, so it runs from 1 to 5.
// One second in, half of its duration has passed, and the default ease gives 1 - 0.5 * 0.5 = 0.75,
// hence x = 4. Hiding the object does not stop it.
TEST_F(TweenTest, EasesOutFromWhereItFindsTheValueAndCompletesOnce) {
    int completions = 0;
    const Tween tween =
        TweenLocalPosition(object, {5, 0, 0}, 1).SetDelay(0.5f).OnComplete(object, [&] { ++completions; });
    Pass(0.25f);
    object->SetLocalPosition({1, 0, 0});
    object->SetActive(false);
    Pass(0.75f);
    EXPECT_NEAR(X(), 4, 1e-4);
    Pass(0.5f);
    EXPECT_EQ(X(), 5);
    EXPECT_FALSE(tween.IsActive());
    Pass(1);
    EXPECT_EQ(completions, 1);
}

// Looks at x after 1.25 s and again after 3.25 s. In the second lap Restart is at 0.25, Yoyo on
// its way back at 0.75, and Incremental at 1.25 because it adds a whole lap. A count of zero still
// plays once.
TEST_F(TweenTest, Loops) {
    const struct {
        LoopType type;
        int count;
        float during, after;
    } cases[] = {{LoopType::Restart, 2, 0.25f, 1},
                 {LoopType::Yoyo, 2, 0.75f, 0},
                 {LoopType::Incremental, 2, 1.25f, 2},
                 {LoopType::Incremental, kForever, 1.25f, 3.25f},
                 {LoopType::Yoyo, 0, 1, 1}};
    for (const auto& [type, count, during, after] : cases) {
        SCOPED_TRACE(fmt::format("{} x {}", EnumNames(type)[int(type)], count));
        object->SetLocalPosition({});
        Tween tween = MoveX(1, 1).SetLoops(count, type);
        Pass(1.25f);
        EXPECT_NEAR(X(), during, 1e-4);
        Pass(2);
        EXPECT_NEAR(X(), after, 1e-4);
        // The endless case would otherwise go on moving the object during the next one.
        tween.Kill();
    }
}

TEST_F(TweenTest, PausesAndIsKilledWhereItIs) {
    Tween tween = MoveX(1, 1).OnComplete(object, [] { ADD_FAILURE(); });
    tween.Pause();
    Pass(2);
    tween.Play();
    Pass(0.5f);
    KillAllTweens();
    Pass(1);
    EXPECT_NEAR(X(), 0.5f, 1e-4);
}

// Two separate ties: a tween ends with the object it changes, whereas the loss of a callback's
// owner silences the callback and lets the tween finish.
TEST_F(TweenTest, EndsWithItsTargetAndCallsNoOwnerThatHasGone) {
    const auto other = SceneObject::Create("Other");
    const Tween orphan = TweenLocalScale(other, Vector3(2), 1).OnComplete(object, [] { ADD_FAILURE(); });
    MoveX(1, 1).OnComplete(other, [] { ADD_FAILURE(); });
    other->Destroy();
    Pass(1);
    EXPECT_FALSE(orphan.IsActive());
    EXPECT_EQ(X(), 1);
}

// The NaN scale makes the first tween throw. The second must still complete and may start a third
// from its own callback; 0.5 s for each of them fills the second exactly.
TEST_F(TweenTest, OneThatThrowsEndsAlone) {
    TweenLocalScale(object, Vector3(NAN), 1);
    MoveX(1, 0.5f).OnComplete(object, [&] { MoveX(3, 0.5f); });
    Pass(1);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(TakeErrors().size(), 1u);
}

// From 10 to 350 degrees the short way is -20, with 0 in the middle; the full way is +340, with
// 180 in the middle.
TEST_F(TweenTest, TurnsTheShortWayUnlessToldOtherwise) {
    const struct {
        Vector3 from, to;
        Turn turn;
        Vector3 halfway;
    } cases[] = {{{0, 10, 0}, {0, 350, 0}, Turn::Shortest, {0, 0, 0}},
                 {{0, 10, 0}, {0, 350, 0}, Turn::Full, {0, 180, 0}},
                 {{120, 0, 0}, {0, 0, 0}, Turn::Shortest, {60, 0, 0}}};
    for (const auto& [from, to, turn, halfway] : cases) {
        object->SetLocalEulerAngles(from);
        TweenLocalAngles(object, to, 1, turn).SetEase(Ease::Linear);
        Pass(0.5f);
        // A quaternion and its negative are the same rotation, hence the absolute value. Comparing
        // rotations also avoids Euler angles that read back differently past 90 degrees of pitch.
        EXPECT_NEAR(std::abs(glm::dot(object->LocalRotation(), FromEuler(halfway))), 1, 1e-5);
        KillAllTweens();
    }
}

// The light is taken by value so that the coroutine keeps its own copy across the waits.
Routine DimThenHide(Ref<Light> light) {
    co_await TweenField(light, &Light::intensity, 0.25f, 0.5f);
    co_await TweenAlpha(light, 0, 0.5f).SetEase(Ease::Linear);
    light->Self()->SetActive(false);
}

TEST_F(TweenTest, ARoutineWaitsForIt) {
    const auto light = object->Add<Light>();
    light->Run(DimThenHide(light));
    Pass(0.75f);
    EXPECT_EQ(light->intensity, 0.25f);
    EXPECT_TRUE(object->IsActive());
    Pass(0.5f);
    EXPECT_EQ(light->color.a, 0);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(TweenTest, ASequencePlaysItsPartsInTurn) {
    std::vector<float> seen;
    Sequence sequence(object);
    // Join starts the scaling together with the move, and the longer of the two sets the length of
    // the part: the callback comes at 1 s, the pause lasts until 1.5 s, and the last move ends at
    // 2.5 s.
    sequence.Append(MoveX(1, 0.5f)).Join(TweenLocalScale(object, Vector3(2), 1));
    sequence.AppendCallback([&] { seen.push_back(object->LocalScale().x); });
    sequence.AppendInterval(0.5f).Append(MoveX(3, 1)).OnComplete(object, [&] { seen.push_back(X()); });
    Pass(1.25f);
    EXPECT_EQ(X(), 1);
    Pass(0.75f);
    EXPECT_NEAR(X(), 2, 1e-4);
    Pass(0.5f);
    EXPECT_THAT(seen, ElementsAre(2, 3));
}

TEST_F(TweenTest, ASequenceLoops) {
    // A lap lasts 1 s. At 1.25 s Restart is halfway from 0 to 1, and Yoyo, running backwards,
    // halfway between 3 and 1. The callback sits at time zero, which Yoyo meets at the start and
    // once more where its second lap turns into the third.
    for (const auto& [type, expected] : {std::pair(LoopType::Restart, 0.5f), {LoopType::Yoyo, 2.0f}}) {
        object->SetLocalPosition({});
        int calls = 0;
        Sequence sequence(object);
        sequence.AppendCallback([&] { ++calls; }).Append(MoveX(1, 0.5f)).Append(MoveX(3, 0.5f));
        sequence.SetLoops(3, type);
        Pass(1.25f);
        EXPECT_NEAR(X(), expected, 1e-4);
        Pass(2);
        EXPECT_EQ(X(), 3);
        EXPECT_EQ(calls, type == LoopType::Restart ? 3 : 2);
    }
}

}  // namespace
}  // namespace arshow
