/*
 * Draws glyphs with FreeType when they are first asked for, turns them into distance fields and
 * packs these into one texture. Find() leads the way: it looks among the known glyphs, then calls
 * Render() for the distances and Reserve() for a place, and pastes. Single glyphs are never
 * dropped; when the texture is full, Find() returns null until Renew() empties everything, which
 * also ends the pointers that Find() gave out.
 */
#include "render/text/GlyphAtlas.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>

#include <algorithm>

#include "core/Error.h"
#include "render/text/DistanceField.h"

namespace arshow {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kEmTexels = 56;
/// Glyphs are drawn this much finer than they are kept, and FreeType counts 64 units to a pixel.
constexpr int kFineness = 4;
constexpr int kTexelUnits = 64 * kFineness;
/// How far the distances reach on either side of an outline; texturing.glsl has twice this as their span.
constexpr int kSpreadTexels = 6;
/// How much thicker a bold stroke is, in ems.
constexpr float kBoldness = 0.035f;

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw Error("FreeType cannot start");
    return library;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : library(StartFreeType(), FT_Done_FreeType) {
    // FreeType returns 0 for success. The em is set to 56 * 4 = 224 pixels, the fine grid on which
    // Render() draws.
    if (FT_New_Face(library.get(), ARSHOW_FONT, 0, &face) ||
        FT_Set_Pixel_Sizes(face, 0, kEmTexels * kFineness)) {
        throw Error("The font {} cannot be read", ARSHOW_FONT);
    }
    Renew();
}

void GlyphAtlas::Renew() {
    // Counted across fonts, for layouts that outlive theirs.
    static int generations = 0;
    generation = ++generations;
    glyphs.clear();
    // Find() makes the next texture once a glyph needs room in it.
    texture = nullptr;
    material = MakeFlatMaterial();
    material->distanceField = true;
    next = {};
    shelfHeight = 0;
}

float GlyphAtlas::Advance(char32_t character, bool bold) {
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    // Without scaling the advance comes in font units: 500 of 1000 to the em give 0.5, or 0.535
    // when bold.
    return float(units) / face->units_per_EM + (bold ? kBoldness : 0);
}

const Glyph* GlyphAtlas::Find(char32_t character, bool bold) {
    const std::pair key{character, bold};
    if (const auto known = glyphs.find(key); known != glyphs.end()) return &known->second;

    const auto [distances, offset] = Render(character, bold);
    // A blank, or a character that failed to load or draw, is remembered as an empty glyph. It
    // takes no room and is not rendered again.
    if (distances.pixels.empty()) return &glyphs[key];
    const std::optional<Size> place = Reserve(distances.size);
    // Nothing is remembered here, so the same glyph can be found after Renew().
    if (!place) return nullptr;

    if (!texture) {
        material->texture = texture =
            Make<PictureTexture>(Picture(Size(kAtlasSide), PixelFormat::Grey), PictureTexture::Mipmaps::Off);
    }
    texture->Paste(distances, place->x, place->y);
    const auto scaled = [size = distances.size](Size corner, float unit) {
        return Rect{Vector2(corner) / unit, Vector2(corner + size) / unit};
    };
    // One size serves both rectangles, in ems and as a share of the texture. A field 28 texels
    // wide with its corner at -6 spans -6/56 to 22/56 em.
    return &(glyphs[key] = {scaled(offset, kEmTexels), scaled(*place, kAtlasSide)});
}

std::pair<Picture, Size> GlyphAtlas::Render(char32_t character, bool bold) {
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    FT_Outline& outline = face->glyph->outline;
    if (outline.n_points == 0) return {};
    // This has to come before the box is measured, because it widens the outline: by 0.035 * 56 *
    // 256, or 501 units, almost two texels.
    if (bold) FT_Outline_Embolden(&outline, FT_Pos(kBoldness * kEmTexels * kTexelUnits));

    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Rounding outwards to whole texels keeps the picture's sides multiples of kFineness, and the
    // margin keeps the shape off the rim, as DistanceField() requires. From 300 to 1000 units
    // gives texels 1 to 4, with the margin -5 to 10: 15 texels, drawn as 60 pixels.
    const Size from = Size(glm::floor(Vector2(box.xMin, box.yMin) / float(kTexelUnits))) - kSpreadTexels;
    const Size to = Size(glm::ceil(Vector2(box.xMax, box.yMax) / float(kTexelUnits))) + kSpreadTexels;
    FT_Outline_Translate(&outline, FT_Pos(-from.x) * kTexelUnits, FT_Pos(-from.y) * kTexelUnits);

    Picture shape((to - from) * kFineness, PixelFormat::Grey);
    // FreeType draws straight into the pixels of `shape`, which must outlive this description.
    const FT_Bitmap bitmap{.rows = unsigned(shape.size.y),
                           .width = unsigned(shape.size.x),
                           .pitch = shape.size.x,
                           .buffer = shape.pixels.data(),
                           .num_grays = 256,
                           .pixel_mode = FT_PIXEL_MODE_GRAY};
    if (FT_Outline_Get_Bitmap(library.get(), &outline, &bitmap)) return {};
    return {DistanceField(shape, kFineness, kSpreadTexels), from};
}

std::optional<Size> GlyphAtlas::Reserve(Size size) {
    // A full shelf is closed and the next begins above its tallest glyph. With `next` at {2040, 0}
    // and a shelf height of 40, a glyph of 30 by 20 goes to {0, 40} and leaves `next` at {30, 40}.
    if (next.x + size.x > kAtlasSide) next = {0, next.y + std::exchange(shelfHeight, 0)};
    if (next.y + size.y > kAtlasSide) return std::nullopt;
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(next, next + Size(size.x, 0));
}

}  // namespace arshow
