/*
 * Draws widgets and reads the pixels back to check where they appear and what covers what. Inked
 * boils a picture down to the box around its bright pixels, so these tests keep all but the thing
 * measured dark. Widgets are placed in canvas units of two pixels, and results are in pixels.
 */
#include <set>

#include "WidgetStage.h"
#include "widgets/InputField.h"
#include "widgets/Label.h"

namespace arshow {
namespace {

using Drawing = WidgetStage;

/// What the bright pixels take up.
Rect Inked(const Picture& picture) {
    // Starts inside out, so that the first bright pixel sets both corners. A picture without any
    // leaves it so, with a negative size.
    Rect inked{picture.size, {0, 0}};
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            if (Brightness(PixelAt(picture, {x, y})) < 0.5f) continue;
            // The far corner is exclusive: a lone pixel at (3, 5) gives (3, 5) to (4, 6), a size
            // of 1 by 1.
            inked = {glm::min(inked.min, Vector2(x, y)), glm::max(inked.max, Vector2(x + 1, y + 1))};
        }
    }
    return inked;
}

TEST_F(Drawing, TextOfEachLanguageHasGlyphsOfItsOwnAndFitsItsRectangle) {
    const auto label = Add<Label>({{10, 150}, {90, 190}});
    // The image that comes with the label would be bright too and hide the extent of the text.
    label->Get<Image>()->Destroy();
    label->wrap = false;
    label->shrinkToFit = true;

    std::set<Bytes> pictures;
    for (const char* text : {"Rotation, scale", "旋转缩放", "旋轉縮放"}) {
        label->text = text;
        const Picture picture = Draw();
        const Rect inked = Inked(picture);
        // The label spans 20 to 180 pixels across, and its middle is at (150 + 190) / 2 units, or
        // 340 pixels.
        EXPECT_TRUE(inked.min.x >= 20 && inked.max.x <= 180 && inked.Size().x > 130) << text;
        EXPECT_NEAR(inked.Center().y, 340, 6) << text;
        pictures.insert(picture.pixels);
    }
    // Were missing characters all drawn as the same box, the two Chinese texts, four characters
    // each, would look alike and leave two pictures.
    EXPECT_EQ(pictures.size(), 3);
}

TEST_F(Drawing, ASlicedImageKeepsItsBorder) {
    Picture frame({8, 8}, PixelFormat::Rgb);
    // Brightens the middle 4 by 4 pixels and leaves a border of 2 on each side.
    for (int y = 2; y < 6; ++y) std::fill(frame.At(2, y), frame.At(6, y), 255);
    const auto image = Add({{0, 0}, {100, 50}});
    image->sprite = Make<Sprite>(Make<PictureTexture>(frame, PictureTexture::Mipmaps::Off));
    // Smoothing would blur the edge between border and middle, which is measured to the pixel.
    image->sprite->texture->smooth = false;
    image->sprite->border = {2, 2, 2, 2};
    // Stretched whole, the border takes 2/8 of 200 by 100 pixels: 50 and 25.
    EXPECT_THAT(Inked(Draw()).min, IsAt(50, 25));

    image->sliced = true;
    const Rect inked = Inked(Draw());
    // Sliced, the border stays 2 units wide, or 4 pixels, whatever the size of the image.
    EXPECT_THAT(inked.min, IsAt(4, 4));
    EXPECT_THAT(inked.max, IsAt(196, 96));
}

TEST_F(Drawing, LaterWidgetsLieOnTopAndAGroupDimsThem) {
    const auto below = Add({{0, 0}, {50, 50}});
    // A child of the white square, so it has to be drawn after it and over it.
    Add({{0, 0}, {20, 20}}, below->Self())->color = kBlack;
    Add({{50, 0}, {100, 50}})->Self()->SetActive(false);
    const Picture picture = Draw();
    EXPECT_EQ(PixelAt(picture, {80, 80}), kWhite);
    EXPECT_EQ(PixelAt(picture, {20, 20}), kBlack);
    EXPECT_EQ(PixelAt(picture, {150, 50}), kBlack);

    canvas->Add<CanvasGroup>()->alpha = 0.5f;
    // The range from 0.4 to 0.8 takes in 0.5 as well as about 0.73, which half of white comes to
    // when blended in linear light.
    EXPECT_NEAR(Brightness(PixelAt(Draw(), {80, 80})), 0.6f, 0.2f);
}

TEST_F(Drawing, AFocusedEmptyFieldGivesItsPlaceholdersPlaceToTheCaret) {
    // The field's own image is black, so that only text and caret count as ink.
    const auto field = Build(R"({"name": "Field", "components": [
        {"type": "Rectangle", "anchor": [0, 0], "position": [50, 100], "size": [90, 30]},
        {"type": "Image", "color": "#000000"}, {"type": "InputField", "label": "Text", "placeholder": "Hint"}],
      "children": [
        {"name": "Hint", "components": [{"type": "Rectangle", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                        {"type": "Label", "text": "Input..."}]},
        {"name": "Text", "components": [{"type": "Rectangle", "anchorMin": [0, 0], "anchorMax": [1, 1]},
                                        {"type": "Label"}]}]})",
                             canvas)
                           ->Get<InputField>();
    EXPECT_GT(Inked(Draw()).Size().x, 60) << "the placeholder";
    Tap(On(field));
    const Rect caret = Inked(Draw());
    // The box holds all that is bright, so a placeholder still drawn beside the caret would make
    // it too wide.
    EXPECT_LT(caret.Size().x, 6);
    EXPECT_GT(caret.Size().y, 10);
}

TEST_F(Drawing, AWorldCanvasIsDrawnWhereItIsTouched) {
    const auto board = Build(R"({"name": "Board", "position": [0.3, 0.5, 4], "scale": 0.01,
        "components": [{"type": "Rectangle", "size": [100, 100]}, {"type": "Canvas", "space": "World"}]})");
    const auto image = Add({{0, 0}, {30, 30}}, board);
    // On gives the point where touches are aimed, so drawing and touching must agree to within 1.5
    // pixels.
    EXPECT_LT(glm::distance(Inked(Draw()).Center(), On(image)), 1.5f);
}

}  // namespace
}  // namespace arshow
