#pragma once

#include "widgets/Control.h"

namespace arshow {

/// Lets a finger slide a tall rectangle up and down behind a window. The widgets on and below its object are
/// seen and touched only within the window.
class Scroller final : public Component, public PointerListener {
public:
    void Fields(FieldList& fields) override;

    /// Slides as little as is needed for a rectangle below it to be seen whole.
    void Reveal(const Rectangle& part);
    /// The window in its own object's space.
    Rect View() const;

    /// A rectangle that does not move with this one.
    Ref<Rectangle> window;

private:
    void OnBeginDrag(const Finger& finger) override;
    void OnDrag(const Finger& finger) override;
    Rect InOwnSpace(const Rectangle& other) const;
    /// Stops where an end of the rectangle meets the window's.
    void SlideUp(float distance);

    /// The height on its rectangle that stays under the finger.
    float grip = 0;
};

}  // namespace arshow
