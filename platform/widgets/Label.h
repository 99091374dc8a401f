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
};

}  // namespace arshow
