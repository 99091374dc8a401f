#pragma once

#include <map>

#include "render/Material.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace arshow {

/// Lengths are in ems, from the pen's place on the baseline.
struct Glyph {
    /// Empty for a blank.
    Rect quad;
    Rect uv;
};

/// The typeface, and one texture of a fixed size that holds the glyphs in use as distances to their outlines.
class GlyphAtlas {
public:
    GlyphAtlas();

    /// How far a character moves the pen, in ems.
    float Advance(char32_t character, bool bold);
    /// Draws the glyph into the texture if it is not there yet. Null when there is no room left.
    const Glyph* Find(char32_t character, bool bold);
    /// Starts a new, empty texture. What was drawn with the old one keeps it.
    void Renew();

    const Shared<Material>& GlyphMaterial() const { return material; }
    int Generation() const { return generation; }

private:
    /// The distances around a glyph, and where their lower-left corner lies from the pen, in texels.
    std::pair<Picture, Size> Render(char32_t character, bool bold);
    std::optional<Size> Reserve(Size size);

    std::unique_ptr<FT_LibraryRec_, int (*)(FT_LibraryRec_*)> library;
    FT_FaceRec_* face = nullptr;  ///< The library owns it.

    std::map<std::pair<char32_t, bool>, Glyph> glyphs;
    Shared<Material> material;
    Shared<PictureTexture> texture;
    /// Glyphs stand side by side on shelves: where the next one goes, and how high its shelf is so far.
    Size next;
    int shelfHeight = 0;
    int generation = 0;
};

}  // namespace arshow
