/*
 * Plays the sample's behaviours show on a simulated device and checks how its objects turn, move,
 * scale and get selected as time passes or fingers touch the screen. The fixture is itself the
 * Play, so constructing it loads the show and faces the poster, and the tests press, move and wait
 * on it directly. Results are read from the scene objects, so the waits in a test decide which
 * state it sees.
 */
#include "kit/Play.h"
#include "show/behaviours/SelectByFingerControl.h"
#include "support/LogCatcher.h"
#include "support/Near.h"

namespace arshow {
namespace {

using namespace testing;

/// The sample's mobile carries every behaviour, each on a child of its own.
struct Behaviour : testing::Test, Play {
    Behaviour() {
        Start(SampleCommand("behaviours"));
        FacePoster();
    }

    /// Spreads two fingers, the first of them on a place, by a factor.
    void Pinch(const Place& place, float factor) {
        // The fingers start 20 pixels apart and end 20 * factor apart, so the pinch ratio is the
        // factor itself: 1.5 takes them from 20 to 30. The first finger stays still and picks the
        // object.
        const Vector2 first = Aim(place);
        Press(first, 1);
        Press(first + Vector2(20, 0), 2);
        Move(first + Vector2(20 * factor, 0), 0.1f, 2);
        Lift(2);
        Lift(1);
    }
};

TEST_F(Behaviour, TurnersTurnAsTheyAreSet) {
    const float before = Object("Spinning")->LocalEulerAngles().y;
    Wait(1);
    EXPECT_NEAR(DeltaDegrees(before, Object("Spinning")->LocalEulerAngles().y), 90, 0.1f);
    EXPECT_THAT(Object("Watching")->Front(),
                IsCloseTo(glm::normalize(Camera::Main()->Self()->Position() - Object("Watching")->Position()),
                          0.01f));

    const Vector2 center = Project(Object("Turnable")->Position());
    Press("Turnable");
    Move(center + Vector2(0, 40), 0.1f);
    EXPECT_NEAR(Object("Turnable")->LocalEulerAngles().y, 270, 1);
    // The second finger lands before the first crosses to the other side, a drag that would turn
    // the object if it were made with one finger.
    Press(center + Vector2(40, 0), 2);
    Move(center + Vector2(-40, 0), 0.1f);
    EXPECT_NEAR(Object("Turnable")->LocalEulerAngles().y, 270, 1) << "two fingers turn nothing";
}

TEST_F(Behaviour, MoversArriveInTheirTimeAndEnd) {
    Wait(1.5f);
    EXPECT_TRUE(IsShown("Rising") && IsShown("Sinking"));
    Wait(0.5f);
    EXPECT_FALSE(IsShown("Rising") || IsShown("Sinking"));
    EXPECT_NEAR(Object("Rising")->LocalPosition().y, 0.6f, 0.02f);
    EXPECT_NEAR(Object("Sinking")->LocalPosition().y, -0.6f, 0.02f);
    EXPECT_THAT(Object("Travelling")->LocalPosition(),
                IsCloseTo(Object("Destination")->LocalPosition(), 0.02f));
}

TEST_F(Behaviour, APinchChangesOnlyWhatItSelectsAndKeepsItsLimits) {
    // The scale starts at 0.16: times 1.5 is 0.24, and times 3 would be 0.72 but stops at 0.32.
    // Below, 0.16 * 0.2 = 0.032 stops at 0.1.
    Pinch("Growing", 1.5f);
    EXPECT_THAT(Object("Growing")->LocalScale(), IsCloseTo(Vector3(0.24f), 0.001f));
    EXPECT_THAT(Object("Swelling")->LocalScale(), IsCloseTo(Vector3(0.16f)));
    Pinch("Growing", 3);
    EXPECT_THAT(Object("Growing")->LocalScale(), IsCloseTo(Vector3(0.32f)));

    Pinch("Swelling", 0.2f);
    EXPECT_THAT(Object("Swelling")->LocalScale(), IsCloseTo(Vector3(0.1f)));

    const float from = Object("Sliding")->LocalPosition().x;
    Pinch("Sliding", 1.2f);
    EXPECT_LT(Object("Sliding")->LocalPosition().x, from * 1.19f) << "damped";
    Wait(1);
    EXPECT_NEAR(Object("Sliding")->LocalPosition().x, from * 1.2f, 0.01f);
}

TEST_F(Behaviour, ARelativePinchMovesAwayFromTheFingersCentre) {
    Pinch("Swelling", 1.5f);
    EXPECT_LT(Object("Swelling")->LocalPosition().x, -0.01f);

    const Vector2 label = Aim("Caption");
    // The first finger is 10 pixels right of the label and the second 30, so their centre lies 20
    // to its right and spreading pushes the label left.
    Pinch(label + Vector2(10, 0), 1.5f);
    EXPECT_LT(Aim("Caption").x, label.x - 5);
    EXPECT_GT(Object("Caption")->LocalScale().x, 1.4f);
}

TEST_F(Behaviour, ASelectionOutlastsItsFingerOnlyWhenOneIsSelectedAtATime) {
    const auto isSelected = [&](const char* name) { return Object(name)->Get<Selectable>()->IsSelected(); };
    SelectByFingerControl::Instance()->SetSelectOne();
    Tap("Growing");
    Tap("Swelling");
    EXPECT_TRUE(isSelected("Swelling"));
    EXPECT_FALSE(isSelected("Growing"));
    SelectByFingerControl::Instance()->SetPressMode();
    // A tap ends with the finger lifted, so in press mode the selection is gone by the time of the
    // check.
    Tap("Growing");
    EXPECT_FALSE(isSelected("Growing"));
}

TEST_F(Behaviour, TheTestAidsReportTheViewAndRepeatTheGreeting) {
    AddBundle("aids",
              R"({"name": "Aids", "components": [{"type": "TestView", "cube": ["Spot"]}], "children": [
        {"name": "Spot"},
        {"name": "Screen", "components": [{"type": "Rectangle"}, {"type": "Canvas"}], "children": [{"name": "Again",
         "components": [{"type": "Rectangle", "size": [99, 99]}, {"type": "Image"}, {"type": "Button"}, {"type": "TestButton"}]}]}]})");
    Start(PosterCommand({AssetJson("aids", "simplemodel", R"({"modelName": "aids"})")}, R"("aids")"));
    Wait(0.3f);
    // The catcher starts after loading, so its list holds just the reports that follow: Spot in
    // view, then moved out of it.
    const LogCatcher log;
    Wait();
    Object("Spot")->SetLocalPosition({9, 0, 0});
    Wait();
    EXPECT_THAT(log.Infos(), ElementsAre("True", "False"));
    Tap("Again");
    Await("UNITY_INIT");
}

}  // namespace
}  // namespace arshow
