#pragma once

#include "widgets/Control.h"
#include "widgets/Image.h"

namespace arshow {

/// Wipes an image away in squares under the pointer, through a mask that its material reads as "_RendTex".
/// One unit of its own rectangle is one pixel of the image's texture.
class UIEraserTexture final : public Component, public PointerListener {
public:
    void Fields(FieldList& fields) override;
    void OnPointerDown(const Finger& finger) override;
    void OnPointerUp(const Finger& finger) override;

    /// Makes the image whole.
    void Reset();

protected:
    void Awake() override { mRectTransform = Get<Rectangle>(); }
    void Start() override { Reset(); }
    void Update() override;
    void OnDisable() override;

private:
    Vector2 LocalPoint(Vector2 screenPoint) const;
    void MoveTo(Vector2 screenPoint);

    Ref<TextureImage> image;
    /// The side of a square, in pixels.
    int brushScale = 4;
    Shared<PictureTexture> texRender;
    Ref<Rectangle> mRectTransform;
    /// The pointer is down.
    bool isMove = false;
    /// Where it was last, in the rectangle; zero for nowhere.
    Vector2 start;
    /// Where it is now.
    Vector2 end;
};

/// Clears a square of `side` for every lower-left corner from `from` up to but not including `to`. A square
/// whose corner is outside the mask clears nothing, and one that crosses the top edge only its first column.
void ClearSquares(PictureTexture& mask, Size from, Size to, int side);

}  // namespace arshow
