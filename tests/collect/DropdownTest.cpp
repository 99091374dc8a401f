/*
 * Drives dropdowns through taps and calls and compares what is shown with what is reported or
 * saved. The first test builds a box from a template of its own, with a listener that records the
 * reports. The others open the panel's size rule list on a postcard and check its options, their
 * language and their layout.
 */
#include "Operator.h"
#include "TrackCollect/DropdownPlus.h"
#include "scene/Template.h"
#include "widgets/Label.h"

namespace arshow {
namespace {

using testing::ElementsAre;

TEST_F(Collecting, ADropdownReportsChoicesButNotItsFilling) {
    Collect({Model("gem")}, "");
    TempFolder::Write(
        "box.json", R"({"name": "Box", "children": [{"name": "ShowText", "components": [{"type": "Label"}]}],
        "components": [{"type": "Rectangle", "size": [300, 80]}, {"type": "Image"},
                       {"type": "DropdownPlus", "direction": "down", "contentValue": ["a"]}]})");
    const auto box =
        ReadTemplate(*OpenFolder(Path()), "box.json")->Instantiate(Object("Canvas"))->Get<DropdownPlus>();
    // The listener is attached before Wait and AddContents, so a report of the filling by either
    // would end up in this list and fail the comparisons below.
    std::vector<std::string> reported;
    box->onValueChanged.Listen(box, [&](const std::string& text) { reported.push_back(text); });
    Wait();
    box->AddContents({"b", "c"});
    EXPECT_EQ(Text("Box/ShowText"), "a");
    const float rowHeight = 80 * box->Self()->WorldScale().y;
    // The entries are a, b and c, each as high as the box, so the centre of c lies three rows
    // below that of the box.
    EXPECT_NEAR(Aim("Box/Content/c").y, Aim("Box").y - 3 * rowHeight, 0.01f);

    Pick("Box", "b");
    Pick("Box", "b");
    // Of the three requests for "b" one goes unreported, and "unknown" neither reports nor changes
    // the shown text, which stays "c".
    for (const char* text : {"b", "c", "unknown"}) box->SetSelectValue(text);
    EXPECT_THAT(reported, ElementsAre("b", "b", "c"));
    EXPECT_EQ(Text("Box/ShowText"), "c");

    // Refilling an emptied box chooses its first entry, "x", again without a report: the next one
    // recorded is the tapped "y".
    box->Clear();
    box->AddContents({"x", "y"});
    EXPECT_EQ(box->Choice(), "x");
    Pick("Box", "y");
    EXPECT_THAT(reported, ElementsAre("b", "b", "c", "y"));
}

TEST_F(Collecting, FittingToThePictureIsOfferedWithMotionTooAndShownWhileInForce) {
    Collect({Postcard("card", R"("1")")}, R"("card")",
            R"("scanMode": "ImageMotionTrackCollect", "lang": "zh_Trad",
        "scanInfo": {"images": [{"imageName": "poster.jpg", "scale": 0.8, "assetName": ["card"]}]})");
    Tap("Group0/Scale");
    std::vector<std::string> offered;
    for (const auto& option : Object("SizeRule/Content")->Children()) offered.push_back(option->name);
    EXPECT_THAT(offered, ElementsAre("拉伸至識別圖大小", "素材自身大小", "自定義大小"));
    EXPECT_EQ(Text("SizeRule/ShowText"), "拉伸至識別圖大小");
    EXPECT_THAT(Save(), testing::HasSubstr(R"("sizeRule":"1")"));
}

TEST_F(Collecting, AnOptionsTextKeepsClearOfItsCheckMark) {
    Collect({Postcard("card", R"("1")")}, R"("card")");
    Tap("Group0/Scale");
    for (const auto& option : Object("SizeRule/Content")->Children()) {
        // The left and right edges in world units, so that rectangles with different parents can
        // be compared.
        const auto edges = [](const Ref<SceneObject>& object) {
            const Rect rect = object->Get<Rectangle>()->LocalRect();
            return std::pair(object->PointToWorld({rect.min, 0}).x, object->PointToWorld({rect.max, 0}).x);
        };
        const auto label = option->Child("Label");
        EXPECT_GE(edges(label).first, edges(option->Child("Background/Checkmark")).second) << option->name;
    }
}

}  // namespace
}  // namespace arshow
