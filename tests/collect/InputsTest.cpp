/*
 * Edits an object's position, rotation and scale through the panel and checks two things after
 * each edit: the text in the three fields and the value the object really has. Expect runs a table
 * of edits in order on the object "gem", and each row starts from the state the rows before it
 * left. The later tests add saving, size rules and switching between objects.
 */
#include "Operator.h"
#include "render/Camera.h"

namespace arshow {
namespace {

/// A tap on a widget, with what is then typed into it, and what the fields and the object are left with.
struct Edit {
    // The path of the widget to tap.
    const char* widget;
    // Null for a tap alone, as on a button.
    const char* typed;
    // The fields' text as Numbers() joins it, which may differ from the object's value through
    // rounding or a refused entry.
    const char* numbers;
    Vector3 values;
};

class Inputs : public Collecting {
protected:
    // `read` picks the property to compare, such as &SceneObject::LocalScale, so one loop serves
    // all three modes.
    void Expect(std::initializer_list<Edit> edits, Vector3 (SceneObject::*read)() const) {
        for (const Edit& edit : edits) {
            SCOPED_TRACE(fmt::format("{} {}", edit.widget, edit.typed ? edit.typed : ""));
            Tap(edit.widget);
            if (edit.typed) Actor::Write(edit.typed);
            EXPECT_EQ(Numbers(), edit.numbers);
            EXPECT_THAT((*Object("ShowManager/gem").*read)(), IsCloseTo(edit.values));
        }
    }

    Vector3 ScaleOf(const std::string& name) const { return Object("ShowManager/" + name)->LocalScale(); }
};

TEST_F(Inputs, PositionIsSteppedAndTyped) {
    Collect({Model("gem", R"("position": "0.12345,1.5,0")")}, R"("gem")");
    // The step is zero until an amplitude is typed, so the first tap only rewrites 1.5 as "1.500".
    // A stepped field shows three decimals while the object keeps 0.22345; a typed field keeps its
    // text. "Infinity" reaches neither the object nor the step: the next tap still takes 0.1 from
    // 3. An amplitude of -2 becomes 0, so the last tap moves nothing.
    Expect({{"YButtons/Plus", nullptr, "0.12345 1.500 0", {0.12345f, 1.5f, 0}},
            {"Amplitude", "0.1", "0.12345 1.500 0", {0.12345f, 1.5f, 0}},
            {"XButtons/Plus", nullptr, "0.223 1.500 0", {0.22345f, 1.5f, 0}},
            {"YInputField", "3.0", "0.223 3.0 0", {0.22345f, 3, 0}},
            {"YInputField", "Infinity", "0.223 Infinity 0", {0.22345f, 3, 0}},
            {"Amplitude", "Infinity", "0.223 Infinity 0", {0.22345f, 3, 0}},
            {"YButtons/Minus", nullptr, "0.223 2.900 0", {0.22345f, 2.9f, 0}},
            {"Amplitude", "-2", "0.223 2.900 0", {0.22345f, 2.9f, 0}},
            {"ZButtons/Minus", nullptr, "0.223 2.900 0.000", {0.22345f, 2.9f, 0}}},
           &SceneObject::LocalPosition);
    EXPECT_EQ(Text("Amplitude"), "0");

    Tap("CameraPos");
    EXPECT_LT(glm::distance(Object("ShowManager/gem")->Position(), Camera::Main()->Self()->Position()),
              0.01f);
}

TEST_F(Inputs, RotationIsSlidAndTyped) {
    Collect({Model("gem", R"("rotation": "10,90,0")")}, R"("gem")");
    // Typed angles are held within 0 to 360: -5 becomes 0 and 400 becomes 360, while "NaN" brings
    // back the last number. The object reads its angles back from its rotation, so a typed 120
    // about X returns as 60, 180, 180, the same rotation. The fields must therefore keep the typed
    // angles and not take the object's.
    Expect({{"Group0/Rotate", nullptr, "10.0 90.0 0.0", {10, 90, 0}},
            {"SliderY/Track", nullptr, "10.0 180.0 0.0", {10, 180, 0}},
            {"YInputField", "NaN", "10.0 180.0 0.0", {10, 180, 0}},
            {"YInputField", "-5", "10.0 0.0 0.0", {10, 0, 0}},
            {"XInputField", "120", "120.0 0.0 0.0", {60, 180, 180}},
            {"ZInputField", "20", "120.0 0.0 20.0", {60, 180, 200}},
            {"XInputField", "400", "360.0 0.0 20.0", {0, 0, 20}}},
           &SceneObject::LocalEulerAngles);
}

TEST_F(Inputs, ScaleIsNeverZeroAndKeepsItsProportionsWhenLocked) {
    Collect({Model("gem", R"("scale": "0,2,4")")}, R"("gem")");
    // With the lock on, a change multiplies all three: X from 1 to 0.5 halves 2 and 4. From an X
    // of 0 there is no such factor, so typing 1 changes X alone. 3e38 fits a float, but Y would
    // become 6e38 and overflow, so it is refused. So is a step or an entry that gives 0, whereas
    // -1 is accepted.
    Expect({{"Group0/Scale", nullptr, "0 2 4", {0, 2, 4}},
            {"LockValue", nullptr, "0 2 4", {0, 2, 4}},
            {"XInputField", "1", "1 2 4", {1, 2, 4}},
            {"XInputField", "0.50", "0.5 1 2", {0.5f, 1, 2}},
            {"XInputField", "3e38", "0.5 1 2", {0.5f, 1, 2}},
            {"Amplitude", "0.5", "0.5 1 2", {0.5f, 1, 2}},
            {"XButtons/Minus", nullptr, "0.5 1 2", {0.5f, 1, 2}},
            {"YButtons/Plus", nullptr, "0.75 1.5 3", {0.75f, 1.5f, 3}},
            {"LockValue", nullptr, "0.75 1.5 3", {0.75f, 1.5f, 3}},
            {"YInputField", "0", "0.75 1.5 3", {0.75f, 1.5f, 3}},
            {"YButtons/Plus", nullptr, "0.75 2 3", {0.75f, 2, 3}},
            {"ZInputField", "-1", "0.75 2 -1", {0.75f, 2, -1}}},
           &SceneObject::LocalScale);
}

TEST_F(Inputs, ScaleStepsShowTheObjectsScaleAndASaveSendsWhatIsShown) {
    Collect({Model("gem", R"("scale": "0.3")")}, R"("gem")");
    Tap("Group0/Scale");
    // Turns "0.44 0.3 0.3" into "0.44,0.3,0.3" and looks for exactly that in the saved JSON, so
    // rounding noise in the saved scale would fail.
    const auto savesWhatIsShown = [this] {
        std::string shown = Numbers();
        std::ranges::replace(shown, ' ', ',');
        EXPECT_THAT(Save(), testing::HasSubstr(R"("scale":")" + shown + '"'));
    };
    Expect({{"Amplitude", "0.05", "0.3 0.3 0.3", {0.3f, 0.3f, 0.3f}},
            {"XButtons/Plus", nullptr, "0.35 0.3 0.3", {0.35f, 0.3f, 0.3f}},
            {"XButtons/Plus", nullptr, "0.4 0.3 0.3", {0.4f, 0.3f, 0.3f}},
            {"XButtons/Plus", nullptr, "0.45 0.3 0.3", {0.45f, 0.3f, 0.3f}},
            {"XButtons/Plus", nullptr, "0.5 0.3 0.3", {0.5f, 0.3f, 0.3f}},
            {"Amplitude", "0.02", "0.5 0.3 0.3", {0.5f, 0.3f, 0.3f}}},
           &SceneObject::LocalScale);
    // Three steps of 0.02 down from 0.5 give 0.44, shown without a tail of float error.
    for (int step = 0; step < 3; ++step) Tap("XButtons/Minus");
    EXPECT_EQ(Numbers(), "0.44 0.3 0.3");
    savesWhatIsShown();

    // Locked, the step from 0.44 to 0.46 multiplies the others by 0.46 / 0.44, and 0.3 becomes
    // 0.3136364.
    Tap("LockValue");
    Tap("XButtons/Plus");
    EXPECT_THAT(Object("ShowManager/gem")->LocalScale(), IsCloseTo({0.46f, 0.3136364f, 0.3136364f}));
    savesWhatIsShown();
}

TEST_F(Inputs, ARuleLocksTheScaleAndACustomScaleStaysUntilARuleIsPicked) {
    Collect({Postcard("ruled", R"("2")"), Postcard("free", R"("3")"), Model("gem")},
            R"("ruled", "free", "gem")");
    Tap("Group0/Scale");
    const Vector3 ownShape = ScaleOf("ruled");
    EXPECT_EQ(Text("SizeRule/ShowText"), "Original material size");
    // Under the rule "2" the typed 5 must not reach the object.
    Enter("XInputField", "5");
    EXPECT_EQ(ScaleOf("ruled"), ownShape);

    Pick("AssetSelect", "free");
    Enter("XInputField", "5");
    // Visits a ruled object and a model, which has no size rule, to show that neither disturbs the
    // custom scale of "free".
    for (const char* name : {"ruled", "gem"}) Pick("AssetSelect", name);
    EXPECT_FALSE(IsShown("SizeRule"));
    Pick("AssetSelect", "free");
    TurnAway();
    FacePoster();
    EXPECT_EQ(Text("SizeRule/ShowText"), "Custom dimensions");
    EXPECT_EQ(ScaleOf("free"), Vector3(5, 1, 1));

    // Choosing the custom entry anew, though it is already in force, starts over from 1, 1, 1.
    Pick("SizeRule", "Custom dimensions");
    EXPECT_EQ(Numbers(), "1 1 1");
    Pick("SizeRule", "Fit to image size");
    EXPECT_THAT(Save(), testing::HasSubstr(R"("scale":"1,0.75,1","sizeRule":"1")"));
}

}  // namespace
}  // namespace arshow
