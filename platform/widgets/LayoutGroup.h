#pragma once

#include "widgets/Rectangle.h"

namespace arshow {

/// Shares its rectangle among its active children, in a row or a column. Each gets the same share unless it
/// has a LayoutWeight.
class LayoutGroup : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Lays the children out now; otherwise that happens before each frame is drawn.
    void Apply();

    float spacing = 0;
    /// Left, bottom, right, top.
    Vector4 padding;
};

/// From left to right.
class HorizontalLayout final : public LayoutGroup {};
/// From top to bottom.
class VerticalLayout final : public LayoutGroup {};

class LayoutWeight final : public Component {
public:
    void Fields(FieldList& fields) override;

    float weight = 1;
};

}  // namespace arshow
