#pragma once

#include "render/Drawable.h"
#include "render/Font.h"

namespace arshow {

/// A text that stands in the world, in its object's xy plane, to be read from -z.
class WorldText final : public Renderer {
public:
    void Fields(FieldList& fields) override;
    Bounds WorldBounds() const override;
    void Draw(DrawList& list) override;

    std::string text;
    /// The height of an em, in the object's units.
    float size = 0.1f;
    /// Which point of the text lies at the object's origin.
    TextAlign align = TextAlign::MiddleCenter;
    bool bold = false;
    Color color;

private:
    /// Lays the text out again if it, its style or the font's glyphs have changed.
    void Refresh() const;

    struct Laid {
        std::string text;
        TextStyle style;
        int generation = 0;
        Shared<Mesh> mesh;
        Rect extent;
    };
    mutable Laid laid;
};

}  // namespace arshow
