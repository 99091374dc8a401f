#pragma once

#include "core/Service.h"
#include "render/Material.h"
#include "render/Mesh.h"

namespace arshow {

enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
inline auto EnumNames(TextAlign) {
    return std::array{"UpperLeft",   "UpperCenter", "UpperRight",  "MiddleLeft", "MiddleCenter",
                      "MiddleRight", "LowerLeft",   "LowerCenter", "LowerRight"};
}

struct TextStyle {
    float size = 24;  ///< The height of an em, in the units of the box.
    TextAlign align = TextAlign::MiddleCenter;
    /// Breaks lines at the box's width: between words, and between Chinese characters.
    bool wrap = true;
    bool bold = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout {
    /// One white quad for each glyph, facing -z.
    MeshData mesh;
    /// What the lines take up.
    Rect extent;
    /// Where a caret stands before each character and after the last: the middle of its line's height.
    std::vector<Vector2> carets;
};

/// The one typeface, which covers Latin and both Chinese scripts. Glyphs stay sharp at any size.
class Font : public Service<Font> {
public:
    Font();
    ~Font();

    TextLayout Lay(std::string_view utf8, const TextStyle& style, Rect box);
    /// What draws a layout's mesh; the colour is the item's tint. Each generation has its own.
    Shared<Material> GlyphMaterial() const;
    /// A layout made before this last changed has to be made again.
    int Generation() const;

private:
    std::unique_ptr<class GlyphAtlas> atlas;
};

}  // namespace arshow
