#pragma once

#include "widgets/Painter.h"
#include "widgets/Rectangle.h"

namespace arshow {

/// Base of what a canvas draws in a rectangle.
class Graphic : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Its object's rectangle, added if there is none.
    Ref<Rectangle> Area() const;

    Color color;
    /// Whether a finger on it is on a widget. True for images, false for texts.
    bool catchesTouches = true;

protected:
    void Awake() override;

    /// Its colour, darkened while a control shades it.
    Color Tint() const;

private:
    friend class Canvas;
    friend class Control;

    virtual void Paint(Painter& painter) = 0;

    float brightness = 1;
};

}  // namespace arshow
