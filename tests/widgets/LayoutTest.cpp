/*
 * Checks where rectangles end up under anchors, layouts, resizes and odd parents. Positions are
 * read both before any frame is drawn and after, since hidden objects have to be right at once. On
 * the first screen a canvas unit is two pixels.
 */
#include "WidgetStage.h"

namespace arshow {
namespace {

using Layout = WidgetStage;

constexpr const char* kBar = R"({"name": "Bar", "active": false, "components": [
      {"type": "Rectangle", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "position": [0, 10],
       "size": [-20, 40]},
      {"type": "HorizontalLayout", "spacing": 10, "padding": [5, 0, 5, 20]}],
    "children": [
      {"name": "One", "components": [{"type": "Rectangle"}]},
      {"name": "Off", "active": false, "components": [{"type": "Rectangle"}]},
      {"name": "Two", "components": [{"type": "Rectangle"}, {"type": "LayoutWeight", "weight": 2}],
       "children": [{"name": "Corner", "components": [{"type": "Rectangle", "anchor": [1, 1]}]}]}]})";

TEST_F(Layout, HiddenRectanglesAreRightBeforeAnyFrameAndAfterAResize) {
    const auto bar = Build(kBar, canvas);
    const auto corner = bar->Child<Rectangle>("Two/Corner");
    // Bar is 80 units wide; less padding and spacing 60 remain, shared 1 to 2 as Off takes no
    // part. Two thus spans 45 to 85, and its top right corner (85, 30) is at (170, 60).
    EXPECT_THAT(corner->ScreenCenter(), IsAt(170, 60));
    EXPECT_THAT(bar->Child<Rectangle>("One")->LocalRect().Size(), IsAt(20, 20));

    graphics.Resize({800, 300});
    // A unit is now three pixels: the corner lies 15 units from the right edge, 800 - 45 = 755,
    // and 30 units up, at 90.
    EXPECT_THAT(corner->ScreenCenter(), IsAt(755, 90));
}

TEST_F(Layout, MovingTheObjectMovesTheAnchoredPosition) {
    const auto bar = Build(kBar, canvas);
    bar->SetActive(true);
    EXPECT_THAT(bar->Position(), IsAt(100, 20));

    bar->SetPosition({100, -20, 0});
    Draw();
    EXPECT_THAT(bar->Get<Rectangle>()->AnchoredPosition(), IsAt(0, -10));
    graphics.Resize({400, 800});
    Draw();
    // Four pixels to the unit now, so the anchored -10 becomes -40.
    EXPECT_THAT(bar->Position(), IsAt(200, -40));
    EXPECT_THAT(bar->Copy(canvas)->Position(), IsAt(200, -40));
}

TEST_F(Layout, AScreenCanvasCoversTheScreenUnderAnyParent) {
    const auto image = Add({{0, 0}, {20, 20}});
    const auto holder =
        Build(R"({"name": "Prop", "position": [1, 2, 3], "rotation": [20, 50, 0], "scale": 0.3})");
    canvas->SetParent(holder, Keep::LocalPose);
    EXPECT_THAT(On(image), IsAt(20, 20));

    // A scale of zero cannot be inverted, so touches are found only if the canvas leaves its
    // parent's transform out.
    holder->SetLocalScale({1, 0, 2});
    EXPECT_EQ(widgets.GraphicAt({20, 20}), Ref<Graphic>(image));
    EXPECT_FALSE(widgets.GraphicAt({45, 20}));
}

}  // namespace
}  // namespace arshow
