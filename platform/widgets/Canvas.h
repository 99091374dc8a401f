#pragma once

#include "render/Drawable.h"
#include "widgets/Rectangle.h"

namespace arshow {

enum class CanvasSpace { Screen, World };
inline auto EnumNames(CanvasSpace) { return std::array{"Screen", "World"}; }

/// Draws the widgets on and below its object, parents first, and lets fingers reach them. A screen canvas
/// lies over the picture wherever it hangs in the tree: its object is placed and scaled so that world
/// positions on it are screen pixels, and its rectangle is the screen. A world canvas stands in its object's
/// xy plane and is seen from -z.
class Canvas final : public Drawable {
public:
    void Fields(FieldList& fields) override;

    /// Through which it is seen and touched; empty for a screen canvas.
    Ref<Camera> WorldCamera() const;

    CanvasSpace space = CanvasSpace::Screen;
    /// A screen canvas is scaled so that this size just fits the screen (turned, on a wide screen). With
    /// zero, a unit is a pixel.
    Vector2 referenceSize{720, 1280};
    /// Screen canvases with a higher number lie on top.
    int order = 0;
};

/// Dims and locks the widgets on and below its object together.
class CanvasGroup final : public Component {
public:
    void Fields(FieldList& fields) override;

    float alpha = 1;
    bool interactable = true;
};

}  // namespace arshow
