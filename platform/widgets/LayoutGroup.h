#pragma once

#include "widgets/Rectangle.h"

namespace arshow {

/// Shares its rectangle among its active children, in a row or a column. Each gets the same share unless it
/// has a LayoutWeight.
class LayoutGroup : public Component {
public:
    void Fields(FieldList& fields) override;

    float spacing = 0;
    /// Left, bottom, right, top.
    Vector4 padding;

private:
    friend class Canvas;
    friend class Rectangle;

    virtual bool IsRow() const = 0;
    /// Gives each child of an object its part of the object's rectangle, if the object has a layout group.
    static void Share(const SceneObject& object, const Rect& rect);
    void Divide(Vector2 size) const;
};

/// From left to right.
class HorizontalLayout final : public LayoutGroup {
    bool IsRow() const override { return true; }
};

/// From top to bottom.
class VerticalLayout final : public LayoutGroup {
    bool IsRow() const override { return false; }
};

class LayoutWeight final : public Component {
public:
    void Fields(FieldList& fields) override;

    float weight = 1;
};

}  // namespace arshow
