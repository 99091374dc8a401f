/*
 * Checks coroutines, timed calls and background work that belong to a component or scene object.
 * Run starts a routine at once, and RunFrames then moves game time on by 1/30 second a frame, so
 * the frame numbers noted show when each wait ended. Background answers take one more step: the
 * pool must finish its work and DeliverAnswers be called before a routine can go on in the next
 * frame.
 */
#include "scene/Background.h"
#include "scene/WorldFixture.h"

namespace arshow {
namespace {

using testing::ElementsAre;
using Frames = std::vector<int>;

class Waiting : public WorldFixture {
public:
    // The unused parameter lives in the coroutine's frame, so its use count shows whether that
    // frame was freed.
    Routine NoteFrames(std::shared_ptr<int> /*held*/ = {}) {
        NoteFrame();
        co_await NextFrame();
        NoteFrame();
        co_await Seconds(1);
        NoteFrame();
        co_await Until([] { return Time::Frame() >= 40; });
        NoteFrame();
    }

    Routine HideSelf() {
        // Hiding ends the routine only at its next co_await, so the note below is still made, but
        // the last one is not.
        owner->Self()->SetActive(false);
        NoteFrame();
        co_await NextFrame();
        NoteFrame();
    }

    Routine Fail(bool inCondition) {
        // A throw in a conditional expression takes the other side's type, so the lambda returns
        // bool either way.
        co_await Until([inCondition] { return inCondition ? throw Error("condition") : true; });
        throw Error("body");
    }

    Routine AwaitHolding(std::shared_ptr<int> held) {
        const auto isSet = [held] { return *held > 0; };
        co_await Until(isSet);
    }

    Routine AwaitWork(std::string answer, bool fails) {
        const auto work = [answer, fails] { return fails ? throw Error("{}", answer) : answer; };
        // An exception thrown by the work does not end the routine but arrives as outcome.failure.
        const Outcome<std::string> outcome = co_await InBackground(work);
        answers.push_back(
            fmt::format("{} on frame {}", outcome.value.value_or(outcome.failure), Time::Frame()));
    }

    void NoteFrame() { frames.push_back(Time::Frame()); }

    Ref<Component> owner = SceneObject::Create("owner")->Add<Component>();
    Frames frames;
    Notes answers;
};

TEST_F(Waiting, ARoutineRunsAtOnceAndThenByGameTime) {
    owner->Run(NoteFrames());
    owner->SetEnabled(false);
    RunFrames(50);
    // Seconds(1) takes 30 frames, from 1 to 31. Disabling the component does not stop the routine.
    EXPECT_EQ(frames, (Frames{0, 1, 31, 40}));
}

TEST_F(Waiting, HidingEndsARoutineForGoodButNotATimedCall) {
    const auto held = std::make_shared<int>();
    owner->Run(NoteFrames(held));
    owner->Run(HideSelf());
    owner->Run(NoteFrames());
    owner->After(0.1f, [this] {
        NoteFrame();
        owner->Self()->SetActive(true);
    });
    RunFrames(50);
    // The zeros come from the first routine and HideSelf; the third does not start on a hidden
    // owner. The timed call comes at 0.1 * 30 = 3, and showing the owner again revives nothing.
    EXPECT_EQ(frames, (Frames{0, 0, 3}));
    EXPECT_EQ(held.use_count(), 1);
}

TEST_F(Waiting, AConditionGivesBackExactlyWhatItCaptured) {
    const auto held = std::make_shared<int>();
    const auto spare = held;  // NOLINT(performance-unnecessary-copy-initialization): counted below
    owner->Run(AwaitHolding(held));
    RunFrames();
    *held = 1;
    RunFrames();
    // What remains is held and spare; releasing a captured copy twice would leave fewer.
    EXPECT_EQ(held.use_count(), 2);
}

TEST_F(Waiting, AnExceptionEndsItsRoutine) {
    owner->Run(Fail(true));
    owner->Run(Fail(false));
    RunFrames(3);
    EXPECT_THAT(log.Errors(), ElementsAre("condition", "body"));
}

TEST_F(Waiting, ARepeatedCallKeepsItsBeatAndEndsWithItsOwner) {
    owner->Every(
        0.25f, [this] { NoteFrame(); }, 0.5f);
    owner->Self()->DestroyAfter(1.1f);
    RunFrames(60);
    // Calls are due at 0.5, 0.75 and 1 second. The second falls on frame 22.5 and runs on 23, yet
    // the third still comes on 30; the next would be after the owner's end at 1.1.
    EXPECT_EQ(frames, (Frames{15, 23, 30}));
    EXPECT_FALSE(owner);
}

TEST_F(Waiting, BackgroundWorkAnswersOnlyALivingOwner) {
    WorkerPool pool;
    const auto doomed = SceneObject::Create("doomed");
    Notes answers;
    const auto note = [&](const Outcome<std::string>& outcome) {
        answers.push_back(outcome.value.value_or(outcome.failure));
    };
    InBackground(
        owner, [] { return std::string("value"); }, note);
    InBackground(
        doomed, [] { return std::string("unheard"); }, note);
    InBackground(
        owner, []() -> std::string { throw Error("failure"); }, note);
    // No frame runs between this and the delivery, so Destroy alone must be enough to silence the
    // answer.
    doomed->Destroy();
    pool.WaitUntilIdle();
    pool.DeliverAnswers();
    EXPECT_EQ(answers, (Notes{"value", "failure"}));
}

TEST_F(Waiting, ARoutineAwaitsBackgroundWorkUnlessItEndsFirst) {
    WorkerPool pool;
    const auto hidden = SceneObject::Create("hidden")->Add<Component>();
    owner->Run(AwaitWork("value", false));
    owner->Run(AwaitWork("failure", true));
    hidden->Run(AwaitWork("unheard", false));
    hidden->Self()->SetActive(false);
    pool.WaitUntilIdle();
    // RunFrames does not deliver answers itself, so frame 1 passes without any.
    RunFrames();
    EXPECT_THAT(answers, testing::IsEmpty()) << "answers come in the frame's first step";
    pool.DeliverAnswers();
    RunFrames();
    EXPECT_EQ(answers, (Notes{"value on frame 2", "failure on frame 2"}));
}

}  // namespace
}  // namespace arshow
