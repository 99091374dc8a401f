#pragma once

#include "widgets/Graphic.h"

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

    /// Places the shown widgets and notes them for drawing and for HitAt().
    void LayOut();

    struct Hit {
        Ref<Graphic> graphic;
        /// From the camera; 0 on a screen canvas.
        float distance = 0;
    };
    /// The topmost graphic that catches touches at a screen point.
    std::optional<Hit> HitAt(Vector2 point) const;
    /// The line of sight through a screen point, in the canvas's world; none without a camera.
    std::optional<Ray> ScreenRay(Vector2 point) const;

    void Draw(DrawList& list) override;
    void DrawOverlay(DrawList& list) override;
    int OverlayOrder() const override { return order; }

protected:
    void Awake() override;

private:
    friend class Rectangle;

    struct Shown {
        Ref<Graphic> graphic;
        Placement placement;
    };

    float PixelsPerUnit() const;
    /// Moves a screen canvas's object over the screen and returns the size of its rectangle.
    Vector2 FitToScreen();
    void LayOut(const SceneObject& object, Placement placement);
    std::vector<DrawItem> Paint();

    std::vector<Shown> shown;
    Shared<Material> plain;
};

/// Dims and locks the widgets on and below its object together.
class CanvasGroup final : public Component {
public:
    void Fields(FieldList& fields) override;

    float alpha = 1;
    bool interactable = true;
};

}  // namespace arshow
