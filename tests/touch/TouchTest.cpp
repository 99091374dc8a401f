/*
 * Plays fingers on a stage with two boxes, one above the other, and compares the notes that their
 * events leave. Touch() runs a frame after every event it feeds, so an expected list also fixes
 * the order across frames. TakeNotes() empties the list, and so each check sees just what happened
 * since the one before.
 */
#include "TouchStage.h"
#include "touch/FingerFilter.h"
#include "touch/FingerSelector.h"
#include "touch/SwipeDetector.h"

namespace arshow {
namespace {

using enum TouchPhase;

class Touching : public TouchStage {
protected:
    /// Its collider is on a child, as a model's are.
    Ref<Selectable> AddBox(const std::string& name, float y) {
        // The collider's object has no Selectable of its own, so a touch must find the one on its
        // parent.
        const auto box = Build(R"({"name": "Box", "components": [{"type": "Selectable"}],
                                   "children": [{"name": "Shape", "components": [{"type": "BoxCollider"}]}]})");
        box->SetPosition({0, y, 5});
        const auto selectable = box->Get<Selectable>();
        Watch(selectable->selected, "+" + name);
        Watch(selectable->deselected, "-" + name);
        return selectable;
    }

    // The middle of the box on the screen, worked out at each call.
    Vector2 On(const Ref<Selectable>& box) { return camera->WorldToScreen(box->Self()->Position()); }

    // At the left edge and half-way up, between the heights of the two boxes.
    const Vector2 nowhere{10, 200};
    Ref<FingerSelector> selector = camera->Self()->Add<FingerSelector>();
    Ref<Selectable> upper = AddBox("upper", 1);
    Ref<Selectable> lower = AddBox("lower", -1);
};

TEST_F(Touching, TapsFedBetweenTwoFramesAreAllSeen) {
    Watch(input.fingerDown, "down");
    Watch(input.fingerUp, "up");
    // Fed directly, as Touch() would run a frame after each event and nothing would queue up.
    for (const auto phase : {Down, Move, Up, Down, Up}) input.FeedTouch(0, phase, nowhere);

    RunFrame();
    EXPECT_TRUE(input.Primary().pressed && input.Primary().held);
    // Kept to show below that the handle turns empty once its finger is gone.
    const auto first = input.AllFingers().at(0);
    RunFrame();
    EXPECT_TRUE(input.Primary().released && !input.Primary().held);
    // Enough frames for the second tap's press and lift and for the finger to be dropped.
    for (int i = 0; i < 3; ++i) RunFrame();

    EXPECT_EQ(TakeNotes(), Notes({"down", "up", "down", "up"}));
    EXPECT_FALSE(first);
    EXPECT_TRUE(input.AllFingers().empty());
}

TEST_F(Touching, PressSelectsUntilTheLastOfItsFingersLifts) {
    Touch(Down, On(upper), 0);
    Touch(Down, On(upper), 1);
    Touch(Down, On(lower), 2);
    // A finger counts for the box it went down on, so it may lift elsewhere. The other finger
    // still holds the upper box, and no note is left.
    Touch(Up, nowhere, 0);
    EXPECT_EQ(TakeNotes(), Notes({"+upper", "+upper", "+lower"}));

    Touch(Up, nowhere, 1);
    // Even a box that was switched off meanwhile must report that it is deselected.
    lower->Self()->SetActive(false);
    Touch(Up, nowhere, 2);
    EXPECT_EQ(TakeNotes(), Notes({"-upper", "-lower"}));
}

TEST_F(Touching, NeitherADragNorAPinchIsATap) {
    int taps = 0;
    upper->tapped.Listen(upper, [&] { ++taps; });
    // Two pixels of wobble still make a tap.
    Drag(On(upper), On(upper) + Vector2(2, 0));
    EXPECT_EQ(taps, 1);

    Touch(Down, On(upper));
    // The finger lifts where it went down, so the way it took has to count, not just its two ends.
    Touch(Move, nowhere);
    Touch(Up, On(upper));

    Touch(Down, On(upper), 0);
    Touch(Down, nowhere, 1);
    Touch(Up, nowhere, 1);
    Touch(Up, On(upper), 0);
    EXPECT_EQ(taps, 1);
}

TEST_F(Touching, ALimitKeepsOrReplacesTheSelection) {
    // Otherwise the lift that ends each tap would deselect the box, and the limit would never be
    // reached.
    selector->deselectWithFingers = false;
    selector->limit = SelectionLimit::StopAtMax;
    for (const Vector2& point : {On(upper), On(lower), nowhere}) Tap(point);
    EXPECT_EQ(TakeNotes(), Notes({"+upper"}));

    selector->limit = SelectionLimit::DeselectFirst;
    // The upper box is still selected from before: tapping it notes "+upper" again, and then the
    // lower one pushes it out.
    for (const Vector2& point : {On(upper), On(lower)}) Tap(point);
    EXPECT_EQ(TakeNotes(), Notes({"+upper", "-upper", "+lower"}));
}

TEST_F(Touching, WhatIsCoveredDisabledOrNotDrawnCannotBeSelected) {
    covered = {{0, 200}, {200, 400}};
    Tap(On(upper));
    lower->SetEnabled(false);
    Tap(On(lower));
    // Enabled again, so that the culling mask is the one thing left that can keep the box from
    // being selected.
    lower->SetEnabled(true);
    camera->cullingMask = 1 << 5;
    Tap(On(lower));
    EXPECT_EQ(TakeNotes(), Notes());
}

TEST_F(Touching, APinchNeedsOnlyOneOfItsTwoFingersOnTheObject) {
    FingerFilter onUpper, onLower, anywhere;
    onUpper.SetUp(upper->Child("Shape"), 2);
    onLower.SetUp(lower->Self(), 2);
    anywhere.SetUp(camera->Self(), 2);
    const Vector2 start = On(upper);

    Touch(Down, start, 0);
    // One finger is too few for a filter that asks for two.
    EXPECT_TRUE(onUpper.Current().empty());
    Touch(Down, start + Vector2(0, 60), 1);
    EXPECT_EQ(PinchScale(onUpper.Current()), 1);
    Touch(Move, start + Vector2(0, 120), 1);
    // The fingers were 60 pixels apart and are now 120, so the scale is 2, and their centre is 60
    // above the start.
    EXPECT_FLOAT_EQ(PinchScale(onUpper.Current()), 2);
    EXPECT_NEAR(ScreenCenter(onUpper.Current()).y, start.y + 60, 1e-3);
    EXPECT_TRUE(onLower.Current().empty());
    EXPECT_EQ(anywhere.Current().size(), 2);

    covered = {{0, 0}, {200, 20}};
    Touch(Down, {5, 5}, 2);
    // The third finger went down on the covered strip and does not count.
    EXPECT_EQ(onUpper.Current().size(), 2);
    Touch(Down, nowhere, 3);
    // Three fingers that count are too many: the filter wants exactly two.
    EXPECT_TRUE(onUpper.Current().empty());
    onUpper.AddFinger(input.AllFingers()[0]);
    onUpper.AddFinger(input.AllFingers()[3]);
    EXPECT_EQ(onUpper.Current().size(), 2);
}

TEST_F(Touching, ASwipeIsReportedByDirectionBeforeItDeselects) {
    const auto right = upper->Self()->Add<SwipeDetector>();
    right->angle = 90;
    Watch(right->swiped, "right");
    Watch(upper->Self()->Add<SwipeDetector>()->swiped, "up");

    // Angles run clockwise from up. The first way is about 14 degrees off up and still counts; the
    // third goes down, where no detector looks, and the last is too short.
    const std::pair<Vector2, Notes> cases[] = {{{-10, 40}, {"+upper", "up", "-upper"}},
                                               {{40, -10}, {"+upper", "right", "-upper"}},
                                               {{0, -40}, {"+upper", "-upper"}},
                                               {{0, 5}, {"+upper", "-upper"}}};
    for (const auto& [way, expected] : cases) {
        Drag(On(upper), On(upper) + way);
        EXPECT_EQ(TakeNotes(), expected) << way.x << ", " << way.y;
    }
}

}  // namespace
}  // namespace arshow
