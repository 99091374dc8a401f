#pragma once

#include "render/Font.h"
#include "widgets/Graphic.h"

namespace arshow {

/// A text on a canvas.
class Label final : public Graphic {
public:
    Label();

    void Fields(FieldList& fields) override;

    std::string text;
    float size = 28;
    TextAlign align = TextAlign::MiddleCenter;
    bool wrap = true;
    bool bold = false;
    /// Shrinks a text that would not fit its rectangle.
    bool shrinkToFit = false;
    /// A rounded plate of this colour behind the lines, which keeps them legible over any camera picture.
    Color plate = kClear;

private:
    friend class InputField;

    /// All that the glyphs' places depend on.
    struct Setting {
        std::string text;
        TextStyle style;
        Rect box;
        bool shrinkToFit = false;
        int fontGeneration = 0;
    };

    void Paint(Painter& painter) override;
    void LayText(const Rect& box);
    void PaintPlate(Painter& painter);
    void PaintMark(Painter& painter, float left, float right, Color tint);

    /// The character before which a caret is drawn.
    std::optional<int> caret;
    bool highlighted = false;

    std::optional<Setting> laid;
    float laidSize = 0;
    Rect extent;
    std::vector<Vector2> carets;
    QuadMesh glyphs;
    PatchMesh plateMesh;
    Shared<Texture> plateTexture;
    PatchMesh markMesh;
};

}  // namespace arshow
