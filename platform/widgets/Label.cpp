/*
 * Lays a text out as glyph quads and paints it, adding the plate first, then the highlight, the
 * glyphs and the caret. Painting begins by refreshing the layout, because the plate and the marks
 * read the extent, caret places and fitted size that it leaves behind. That layout is kept until
 * something it depends on changes.
 */
#include "widgets/Label.h"

#include <algorithm>

#include "core/Text.h"

namespace arshow {
namespace {

constexpr Color kHighlight{0.25f, 0.55f, 1, 0.45f};

/// A white disc with a smooth rim, whose quarters round off a plate.
Shared<Texture> MakeDisc() {
    constexpr int kSide = 48;
    constexpr float kRadius = kSide / 2.0f;
    Picture disc({kSide, kSide}, PixelFormat::Rgba);
    std::ranges::fill(disc.pixels, 255);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Positive inside the rim and negative outside. Alpha falls over one pixel around the
            // rim: pixel (0, 24) has its centre about 23.5 from the middle and gets 253, while
            // corner (0, 0) is about 33 away and gets 0.
            const float inside = kRadius - glm::length(Vector2(x, y) + 0.5f - kRadius);
            disc.At(x, y)[3] = static_cast<std::uint8_t>(255 * std::clamp(inside + 0.5f, 0.0f, 1.0f));
        }
    }
    return Make<PictureTexture>(std::move(disc), PictureTexture::Mipmaps::Off);
}

bool Fits(const Rect& lines, const Rect& box) {
    return lines.Size().x <= box.Size().x && lines.Size().y <= box.Size().y;
}

}  // namespace

Label::Label() { catchesTouches = false; }

void Label::Fields(FieldList& fields) {
    Graphic::Fields(fields);
    fields.Add("text", text)
        .Within(0, kMaxShownTextBytes)
        .Add("size", size)
        .Add("align", align)
        .Add("wrap", wrap)
        .Add("bold", bold)
        .Add("shrinkToFit", shrinkToFit)
        .Add("plate", plate);
}

void Label::Paint(Painter& painter) {
    if (text.empty() && !caret) return;
    LayText(painter.Area());
    if (plate.a > 0 && !text.empty()) PaintPlate(painter);
    if (highlighted) PaintMark(painter, extent.min.x, extent.max.x, kHighlight);
    painter.Add(glyphs, Tint(), {}, Font::Get().GlyphMaterial());
    // A caret beyond the laid places is not drawn. The signed size keeps the comparison with an
    // int free of conversion.
    if (caret && *caret < std::ssize(carets)) {
        const float x = carets[*caret].x;
        PaintMark(painter, x, x + laidSize / 12, Tint());
    }
}

void Label::LayText(const Rect& box) {
    Font& font = Font::Get();
    const TextStyle style{size, align, wrap, bold};
    if (laid && laid->text == text && laid->style == style && SameRect(laid->box, box) &&
        laid->shrinkToFit == shrinkToFit && laid->fontGeneration == font.Generation()) {
        return;
    }
    TextStyle fitted = style;
    TextLayout layout = font.Lay(text, fitted, box);
    // Each step takes 8% off. The size is tested before the step, so the last one may end just
    // under a quarter: 28 shrinks in at most 17 steps to about 6.8. A text that is still too big
    // then overflows.
    while (shrinkToFit && !Fits(layout.extent, box) && fitted.size > size / 4) {
        fitted.size *= 0.92f;
        layout = font.Lay(text, fitted, box);
    }
    // Keeps the wanted style, not the fitted one, so that a shrunk text matches in the next frame
    // and is not laid again.
    laid = Setting{text, style, box, shrinkToFit, font.Generation()};
    laidSize = fitted.size;
    extent = layout.extent;
    carets = std::move(layout.carets);
    glyphs.Set(std::move(layout.mesh));
}

void Label::PaintPlate(Painter& painter) {
    if (!plateTexture) plateTexture = MakeDisc();
    const Vector2 margin = laidSize * Vector2(0.7f, 0.4f);
    // Texture borders of one half give each corner a quarter of the disc. At a laid size of 20 the
    // plate reaches 14 beyond the text sideways and 8 up and down, with corners of 12.
    const Patch patch{{extent.min - margin, extent.max + margin}, Vector4(laidSize * 0.6f), Vector4(0.5f)};
    painter.Add(plateMesh.For(patch), {plate.r, plate.g, plate.b, plate.a * color.a}, plateTexture);
}

void Label::PaintMark(Painter& painter, float left, float right, Color tint) {
    // Without any caret places, the middle of the whole text stands in for that of the line.
    const float middle = carets.empty() ? extent.Center().y : carets.front().y;
    const float reach = laidSize * 0.6f;
    painter.Add(markMesh.For({{{left, middle - reach}, {right, middle + reach}}}), tint);
}

}  // namespace arshow
