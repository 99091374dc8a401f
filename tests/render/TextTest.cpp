/*
 * Checks line breaking, alignment and glyphs of the font, partly on the layout alone and partly on
 * pictures of a label. Layout tests compare carets, which are counted in characters and not in
 * bytes, with y pointing upward. Picture tests measure bright pixels on a black background through
 * Ink().
 */
#include <set>

#include "core/Text.h"
#include "render/WorldText.h"
#include "support/RenderFixture.h"

namespace arshow {
namespace {

class TextTest : public RenderFixture {
protected:
    TextTest() : RenderFixture({128, 128}) {
        camera->background = kBlack;
        label->size = 1;
    }

    /// The text as it is broken, with "|" between the lines.
    std::string Lines(std::string_view text, float ems) {
        // At size 10 an em is 10 units, so the box is as wide as the given number of ems.
        const TextLayout layout = font.Lay(text, {.size = 10}, {{0, 0}, {10 * ems, 100}});
        std::u32string lines;
        const std::u32string characters = DecodeUtf8(text);
        for (std::size_t i = 0; i < characters.size(); ++i) {
            // A caret lower than the one before it means that its character starts a new line.
            if (i > 0 && layout.carets[i].y < layout.carets[i - 1].y) lines += U'|';
            lines += characters[i];
        }
        return EncodeUtf8(lines);
    }

    // Counts pixels by their red value; the default range takes those at least half covered, a
    // narrower one can pick out blurred edges.
    int Ink(float from = 0.5f, float to = 1) {
        return CountPixels(Shoot(), [&](Color color) { return color.r >= from && color.r <= to; });
    }

    Ref<WorldText> label = SceneObject::Create("Text")->Add<WorldText>();
};

TEST_F(TextTest, BreaksBetweenWordsAndChineseCharacters) {
    // A space stays at the end of its line, and a word too long for the box is split. Three
    // Chinese characters fit in 3 ems, but a comma may not start a line, so the character before
    // it moves down too. Even a width of 0 puts one character on each line.
    const std::tuple<const char*, float, const char*> cases[] = {{"one two three", 4.2f, "one two |three"},
                                                                 {"a\nb", 9, "a\n|b"},
                                                                 {"mmmmm", 2, "mm|mm|m"},
                                                                 {"请扫描图片", 3, "请扫描|图片"},
                                                                 {"请扫描，图", 3, "请扫|描，图"},
                                                                 {"ab", 0, "a|b"}};
    for (const auto& [text, ems, expected] : cases) EXPECT_EQ(Lines(text, ems), expected);
}

TEST_F(TextTest, IsAlignedInItsBox) {
    const Rect box{{10, 20}, {110, 80}};
    const auto lay = [&](TextAlign align) { return font.Lay("图片", {10, align}, box); };
    EXPECT_EQ(lay(TextAlign::LowerLeft).extent.min, box.min);
    EXPECT_EQ(lay(TextAlign::UpperRight).extent.max, box.max);
    // Two characters of 10 units are centred on x = 60 and so start at 50. There is one caret more
    // than characters, and empty text still has one.
    EXPECT_THAT(lay(TextAlign::MiddleCenter).carets,
                testing::ElementsAre(Vector2(50, 50), Vector2(60, 50), Vector2(70, 50)));
    EXPECT_THAT(font.Lay("", {}, box).carets, testing::ElementsAre(box.Center()));
}

TEST_F(TextTest, ReadsTheRightWayRound) {
    label->text = "L";
    label->size = 2;
    const Picture picture = Shoot();
    Vector2 sum;
    for (int i = 0; i < 128 * 128; ++i) {
        const Vector2 at(i % 128, i / 128);
        // Weighs each pixel's distance from the centre by its brightness. An L has most of its ink
        // at the left and bottom, so both averages are negative; mirrored or upside down, one
        // would turn positive.
        sum += (at - 64.0f) * PixelAt(picture, at).r;
    }
    EXPECT_LT(sum.x / Ink(), -3);
    EXPECT_LT(sum.y / Ink(), -3);
}

TEST_F(TextTest, EveryScriptHasGlyphsOfItsOwn) {
    std::set<Bytes> pictures;
    for (const char* text : {"", "g", "图", "圖", "←", "\U0001F600"}) {
        label->text = text;
        // Fails if a picture was seen before. Two scripts without glyphs would share the same
        // placeholder, and an invisible one would match the empty text.
        EXPECT_TRUE(pictures.insert(Shoot().pixels).second) << text;
    }
}

TEST_F(TextTest, StaysSharpWhenLargeAndIsThickerWhenBold) {
    label->text = "l";
    label->size = 12;
    EXPECT_GT(Ink(), 3000);
    // Partly covered pixels may only line the two long edges of the stroke, one for each edge in
    // each of the 128 rows.
    EXPECT_LE(Ink(0.05f, 0.95f), 2 * 128);

    const int regular = Ink();
    label->bold = true;
    EXPECT_GT(Ink(), regular * 1.2f);
}

TEST_F(TextTest, SurvivesTheAtlasRunningFull) {
    label->text = "A图";
    const Picture before = Shoot();
    const int generation = font.Generation();
    // Lays out one new character after another until the font's generation changes. The limit ends
    // the loop after 3840 characters if that never happens. Each glyph needs its four corners,
    // also the one that finds the atlas full.
    for (char32_t next = U'\u9000'; font.Generation() == generation; ++next) {
        ASSERT_LT(next, U'\u9f00');
        EXPECT_EQ(font.Lay(EncodeUtf8({&next, 1}), {}, {}).mesh.positions.size(), 4u);
    }
    // The label was laid out before the change and has to find its glyphs again, or it would show
    // others in their place.
    EXPECT_THAT(Shoot().pixels, testing::Pointwise(testing::FloatNear(2), before.pixels));
}

}  // namespace
}  // namespace arshow
