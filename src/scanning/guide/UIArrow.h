#pragma once

#include "render/Camera.h"
#include "widgets/Canvas.h"
#include "widgets/Image.h"

namespace arshow {

/// Sits at the screen's edge and points toward a place that is out of view; its image is off while the place
/// is in view. Its picture points up, and it belongs on a screen canvas.
class UIArrow final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// A target behind the camera is brought just in front of it, with the same sideways offset.
    static Vector2 SetScreenPointBeforeCam(const Camera& camera, const SceneObject& target);
    bool IsObjectInCameraView() const;
    /// Where, in pixels, the centre of something of this size keeps all of it on the canvas.
    static Rect CalRectByCanvas(const Canvas& canvas, Vector2 size);
    static Vector2 GetClampPos(Vector2 point, const Rect& area);
    /// Turns up into the direction from one screen point to another.
    static Quaternion LookAt2D(Vector2 from, Vector2 to);

    Ref<SceneObject> target;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    /// The parent's when the template names none.
    Ref<Canvas> canvas;
    Ref<Rectangle> tempTrans;
    Ref<Image> image;
    /// Where the direction at the edge is taken from: the middle of the screen.
    Vector2 anchoredPosition;
    /// The target's, as of the last frame.
    Vector2 screenPoint;
};

}  // namespace arshow
