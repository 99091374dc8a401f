/*
 * Turns UTF-8 text into a mesh of glyph quads, an extent and caret positions. Lay() decodes the
 * text, makes sure that the atlas has its glyphs, breaks it into lines by their advances and then
 * places the lines from top to bottom. Glyph measures are in ems and are scaled by the style's
 * size.
 */
#include "render/Font.h"

#include <algorithm>
#include <limits>

#include "core/Text.h"
#include "render/text/GlyphAtlas.h"
#include "render/text/LineBreaks.h"

namespace arshow {
namespace {

// In ems. Capitals and Chinese characters stand about the middle of their line.
constexpr float kLineHeight = 1.25f;
constexpr float kBaselineBelowMiddle = 0.35f;

bool IsControl(char32_t character) { return character < U' '; }

/// The point of a box that a text clings to, from (0, 0) at its lower left to (1, 1).
Vector2 AnchorOf(TextAlign align) {
    // Relies on the order of TextAlign, three to a row from the top: MiddleLeft is 3, which gives
    // (0, 1) * 0.5 = (0, 0.5).
    const int index = static_cast<int>(align);
    return Vector2(index % 3, 2 - index / 3) * 0.5f;
}

bool HoldsAll(GlyphAtlas& atlas, std::u32string_view text, bool bold) {
    return std::ranges::all_of(text,
                               [&](char32_t each) { return IsControl(each) || atlas.Find(each, bold); });
}

}  // namespace

Font::Font() : atlas(std::make_unique<GlyphAtlas>()) {}
Font::~Font() = default;

TextLayout Font::Lay(std::string_view utf8, const TextStyle& style, Rect box) {
    const std::u32string text = DecodeUtf8(utf8);
    // Settled before the first quad is made, so that this renewal cannot fall between two glyphs
    // of one layout.
    if (!HoldsAll(*atlas, text, style.bold)) atlas->Renew();

    std::vector<float> advances;
    for (const char32_t each : text) {
        advances.push_back(IsControl(each) ? 0 : atlas->Advance(each, style.bold) * style.size);
    }
    const auto lines =
        BreakLines(text, advances, style.wrap ? box.Size().x : std::numeric_limits<float>::infinity());

    const float lineHeight = kLineHeight * style.size;
    const Vector2 anchor = AnchorOf(style.align);
    // The maximum needs at least one line, even for an empty text.
    const Vector2 size{std::ranges::max(lines, {}, &TextLine::width).width, lineHeight * float(lines.size())};
    const Vector2 corner = box.min + (box.Size() - size) * anchor;
    TextLayout layout{.extent = {corner, corner + size}};

    // Starts half a line above the top, because each line first steps down a whole one: at size 24
    // a line is 30 high, so two lines from 60 down to 0 have their middles at 45 and 15.
    Vector2 caret{0, layout.extent.max.y + lineHeight / 2};
    for (const TextLine& line : lines) {
        caret = {corner.x + (size.x - line.width) * anchor.x, caret.y - lineHeight};
        for (std::size_t i = line.begin; i < line.end; caret.x += advances[i++]) {
            layout.carets.push_back(caret);
            const Glyph* glyph = IsControl(text[i]) ? nullptr : atlas->Find(text[i], style.bold);
            // Leaves out the quad only; the loop still moves the caret on by the advance.
            if (!glyph || glyph->quad.Size().x == 0) continue;
            const Vector2 pen{caret.x, caret.y - kBaselineBelowMiddle * style.size};
            const Rect quad{pen + glyph->quad.min * style.size, pen + glyph->quad.max * style.size};
            layout.mesh.AddQuad(quad, glyph->uv, kWhite);
        }
    }
    layout.carets.push_back(caret);
    return layout;
}

Shared<Material> Font::GlyphMaterial() const { return atlas->GlyphMaterial(); }

int Font::Generation() const { return atlas->Generation(); }

}  // namespace arshow
