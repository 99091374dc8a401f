#include "render/text/GlyphAtlas.h"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftmodapi.h>
#include <freetype/ftoutln.h>

#include <algorithm>

#include "core/Error.h"

namespace arshow {
namespace {

constexpr int kAtlasSide = 2048;
constexpr int kEmTexels = 56;
/// How far the distances reach on either side of an outline. texturing.glsl has the same number.
constexpr int kSpreadTexels = 6;
/// How much thicker a bold stroke is, in ems.
constexpr float kBoldness = 0.035f;

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw Error("FreeType cannot start");
    FT_Property_Set(library, "bsdf", "spread", &kSpreadTexels);
    return library;
}

}  // namespace

GlyphAtlas::GlyphAtlas() : library(StartFreeType(), FT_Done_FreeType) {
    if (FT_New_Face(library.get(), ARSHOW_FONT, 0, &face) || FT_Set_Pixel_Sizes(face, 0, kEmTexels)) {
        throw Error("The font {} cannot be read", ARSHOW_FONT);
    }
    Renew();
}

void GlyphAtlas::Renew() {
    // Counted across fonts, for layouts that outlive theirs.
    static int generations = 0;
    generation = ++generations;
    glyphs.clear();
    texture = nullptr;
    material = MakeFlatMaterial();
    material->distanceField = true;
    next = {};
    shelfHeight = 0;
}

float GlyphAtlas::Advance(char32_t character, bool bold) {
    FT_Fixed units = 0;
    FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units);
    return float(units) / face->units_per_EM + (bold ? kBoldness : 0);
}

const Glyph* GlyphAtlas::Find(char32_t character, bool bold) {
    const std::pair key{character, bold};
    if (const auto known = glyphs.find(key); known != glyphs.end()) return &known->second;

    const auto [distances, offset] = Render(character, bold);
    if (distances.pixels.empty()) return &glyphs[key];
    const std::optional<Size> place = Reserve(distances.size);
    if (!place) return nullptr;

    if (!texture) {
        material->texture = texture =
            Make<PictureTexture>(Picture(Size(kAtlasSide), PixelFormat::Grey), PictureTexture::Mipmaps::Off);
    }
    texture->Paste(distances, place->x, place->y);
    const auto scaled = [&](Size corner, float unit) {
        return Rect{Vector2(corner) / unit, Vector2(corner + distances.size) / unit};
    };
    return &(glyphs[key] = {scaled(offset, kEmTexels), scaled(*place, kAtlasSide)});
}

std::pair<Picture, Size> GlyphAtlas::Render(char32_t character, bool bold) {
    const FT_GlyphSlot slot = face->glyph;
    if (FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
    if (slot->outline.n_points == 0) return {};
    if (bold) FT_Outline_Embolden(&slot->outline, FT_Pos(kBoldness * kEmTexels * 64));
    // Distances from the drawn glyph are quicker than from its outline, and right where strokes overlap.
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) || FT_Render_Glyph(slot, FT_RENDER_MODE_SDF)) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    Picture distances(Size(bitmap.width, bitmap.rows), PixelFormat::Grey);
    for (int row = 0; row < distances.size.y; ++row) {
        std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, distances.At(0, row));
    }
    const Size offset(slot->bitmap_left, slot->bitmap_top - distances.size.y);
    return {std::move(distances), offset};
}

std::optional<Size> GlyphAtlas::Reserve(Size size) {
    if (next.x + size.x > kAtlasSide) next = {0, next.y + std::exchange(shelfHeight, 0)};
    if (next.y + size.y > kAtlasSide) return std::nullopt;
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(next, next + Size(size.x, 0));
}

}  // namespace arshow
