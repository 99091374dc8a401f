/*
 * Plays fingers and keys on widgets and checks what they report. Listeners put short notes in a
 * list, and TakeNotes hands over those since its last call, so one check can cover several
 * gestures, also ones that must do nothing. Rectangles are given in canvas units of two pixels,
 * while taps and drags are in pixels.
 */
#include "WidgetStage.h"
#include "widgets/Button.h"
#include "widgets/InputField.h"
#include "widgets/Scroller.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace arshow {
namespace {

using Controls = WidgetStage;

// The middle of kLow is (50, 10) in units and so (100, 20) on the screen.
const Rect kLow{{0, 0}, {100, 20}};
const Rect kHigh{{0, 180}, {100, 200}};

/// Follows the finger, as a token of a puzzle does.
class Token final : public Component, public PointerListener {
public:
    int drops = 0;

private:
    void OnDrag(const Finger& finger) override {
        // Needs a parent with a Rectangle, and a finger whose position can be brought onto its
        // plane, since the result is used unchecked.
        Self()->SetLocalPosition({*Self()->Parent()->Get<Rectangle>()->ScreenToLocal(finger.position), 0});
    }
    void OnEndDrag(const Finger&) override { ++drops; }
};

TEST_F(Controls, AButtonIsClickedOnlyByAFingerThatLandsAndLiftsOnIt) {
    const auto button = Add<Button>(kLow);
    Watch(button->clicked, "click");
    Tap(On(button));
    EXPECT_EQ(TakeNotes().size(), 1);

    // One drag lands on the button and lifts elsewhere, the next does the reverse; neither is a
    // click.
    Drag(On(button), {100, 200});
    Drag({100, 200}, On(button));
    const auto cover = Add(kLow);
    Tap(On(button));
    // The cover now lets touches through, so that only the group can be what stops the next tap.
    cover->catchesTouches = false;
    const auto group = canvas->Add<CanvasGroup>();
    group->interactable = false;
    Tap(On(button));
    EXPECT_EQ(TakeNotes().size(), 0);

    group->interactable = true;
    // The button goes away in the midst of its own click, which must still be noted once.
    button->clicked.Listen(button, [&] { button->Self()->Destroy(); });
    Tap(On(button));
    EXPECT_EQ(TakeNotes().size(), 1);
}

TEST_F(Controls, ATurnedWorldCanvasTakesTapsAndDragsFromItsFront) {
    const auto board =
        Build(R"({"name": "Board", "position": [0.2, 0.5, 4], "rotation": [10, 40, 0], "scale": 0.01,
        "components": [{"type": "Rectangle", "size": [200, 200]}, {"type": "Canvas", "space": "World"}]})");
    const auto button = Add<Button>({{0, 0}, {60, 60}}, board);
    const auto token = Add<Token>({{140, 140}, {200, 200}}, board);
    Watch(button->clicked, "click");

    Tap(On(button));
    // The target is a point of the board projected to the screen, so the token gets to (10, -20)
    // only if ScreenToLocal undoes the board's turn, scale and perspective.
    Drag(On(token), camera->WorldToScreen(board->PointToWorld({10, -20, 0})));
    EXPECT_THAT(token->Self()->LocalPosition(), IsAt(10, -20));
    EXPECT_EQ(token->drops, 1);

    // Fills the screen's canvas, which lies before the world's, and so takes the tap.
    const auto cover = Add({{0, 0}, {100, 200}});
    Tap(On(button));
    cover->Self()->SetActive(false);
    // With the cover hidden, the board's turned back is all that keeps this tap from the button.
    board->Rotate({0, 180, 0});
    Tap(On(button));
    EXPECT_EQ(TakeNotes(), Notes({"click"}));
}

TEST_F(Controls, AGroupKeepsOneToggleOnAlsoWhileHidden) {
    const auto group = canvas->Add<ToggleGroup>();
    const auto add = [&](const Rect& place, const std::string& name) {
        const auto toggle = Add<Toggle>(place);
        toggle->SetGroup(group);
        toggle->changed.Listen(toggle, [this, name](bool on) { notes.push_back((on ? "+" : "-") + name); });
        return toggle;
    };
    const auto a = add(kLow, "a");
    const auto b = add(kHigh, "b");

    for (const auto& toggle : {a, b, b}) Tap(On(toggle));
    // Turning b on first turns a off. The second tap on b cannot turn it off, as the group keeps
    // one on, but is reported as on again.
    EXPECT_EQ(TakeNotes(), Notes({"+a", "-a", "+b", "+b"}));

    canvas->SetActive(false);
    // Already on, so unlike a tap this reports nothing.
    b->SetOn(true);
    a->SetOn(true);
    EXPECT_EQ(TakeNotes(), Notes({"-b", "+a"}));
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    const auto slider = Add<Slider>(kLow);
    slider->maxValue = 360;
    slider->handle = Add({{-5, -5}, {5, 5}}, slider->Self())->Area();

    // The slider is 200 pixels wide, so 50 is a quarter of the way and gives 360 / 4 = 90.
    Tap({50, 20});
    EXPECT_FLOAT_EQ(slider->CurrentValue(), 90);
    EXPECT_THAT(slider->handle->ScreenCenter(), IsAt(50, 20));
    // Ends far to the right and above: the value stops at its maximum and the finger keeps hold
    // outside the slider.
    Drag({50, 20}, {900, 300});
    EXPECT_EQ(slider->CurrentValue(), 360);
}

TEST_F(Controls, AFieldIsEditedInTheOrderOfTheKeysAndEndsOnce) {
    const auto field = Add<InputField>(kLow);
    field->editEnded.Listen(field, [this](const std::string& text) { notes.push_back(text); });
    // No frame runs between the strikes, so keys and text pile up and must be handled in the order
    // they came.
    const auto strike = [this](Key key) {
        input.FeedKey(key, true);
        input.FeedKey(key, false);
    };
    const auto settle = [this] {
        for (int i = 0; i < 10; ++i) RunFrame();
    };
    field->SetText("old");

    Tap(On(field));
    EXPECT_TRUE(widgets.WantsText());
    // Typing replaces "old". Left puts the caret before the 3, two Backspaces take out both
    // Chinese characters, and the 2 makes "123". Enter ends the edit, so "late" is dropped.
    input.FeedText("1位置3");
    for (const Key key : {Key::Left, Key::Backspace, Key::Backspace}) strike(key);
    input.FeedText("2");
    strike(Key::Enter);
    input.FeedText("late");
    settle();
    EXPECT_FALSE(widgets.WantsText());

    Tap(On(field));
    input.FeedText("elsewhere");
    Tap({100, 200});
    settle();

    Tap(On(field));
    // Delete empties the field, and hiding it then ends the edit, with an empty text.
    strike(Key::Delete);
    settle();
    field->Self()->SetActive(false);
    EXPECT_EQ(TakeNotes(), Notes({"123", "elsewhere", ""}));
}

TEST_F(Controls, AScrollerTakesDragsFromItsButtonsAndHidesWhatIsOutside) {
    const auto scroller = Add<Scroller>({{0, 0}, {100, 200}});
    scroller->window = Add({{0, 0}, {100, 50}})->Area();
    // The window serves as an area only; its own image is not to be drawn.
    scroller->window->Get<Image>()->SetEnabled(false);
    const auto first = Add<Button>(kLow, scroller->Self());
    const auto last = Add<Button>(kHigh, scroller->Self());
    Watch(first->clicked, "first");
    Watch(last->clicked, "last");

    // The button is at (100, 380), above the window's top edge at 100 pixels, so it can be neither
    // seen nor tapped.
    Tap(On(last));
    const Picture picture = Draw();
    EXPECT_EQ(PixelAt(picture, {100, 98}), kWhite);
    EXPECT_EQ(PixelAt(picture, {100, 102}), kBlack);
    EXPECT_EQ(PixelAt(picture, On(last)), kBlack);
    Drag(On(first), On(first) - Vector2(0, 15));
    EXPECT_THAT(On(first), IsAt(100, 5));
    // The content is 400 pixels high and the window 100, so scrolling stops after 300: the last
    // button comes from 380 to 80.
    Drag({100, 80}, {100, -900});
    EXPECT_THAT(On(last), IsAt(100, 80));
    Tap(On(last));
    // The drag that began on the first button scrolled and did not click it.
    EXPECT_EQ(TakeNotes(), Notes({"last"}));

    scroller->Reveal(*first->Get<Rectangle>());
    EXPECT_THAT(On(first), IsAt(100, 20));
}

}  // namespace
}  // namespace arshow
