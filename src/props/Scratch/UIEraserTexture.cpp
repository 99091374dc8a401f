/*
 * Erases an image by clearing alpha in an opaque mask of the same size as its texture. Reset makes
 * the mask, a press notes the starting point, and Update wipes on each frame until the finger
 * lifts, which wipes once more. Wiping writes straight into the mask, so Reset must have succeeded
 * before it.
 */
#include "props/Scratch/UIEraserTexture.h"

#include <algorithm>

#include "core/Error.h"
#include "touch/Input.h"

namespace arshow {
namespace {

/// Beyond any texture. A finger near a slanted canvas's horizon is further off than an int can count.
constexpr float kFarOutside = 1e6f;

Size Truncated(Vector2 point) { return glm::clamp(point, -kFarOutside, kFarOutside); }

}  // namespace

void ClearSquares(PictureTexture& mask, Size from, Size to, int side) {
    from = glm::max(from, Size(0));
    to = glm::min(to, mask.Dimensions());
    if (side <= 0 || from.x >= to.x || from.y >= to.y) return;

    // The first corner row from which a square would stick out. In a mask 100 high, a side of 4
    // still fits at row 96, so this is 97.
    const int lowestCrossing = mask.Height() - side + 1;
    if (from.y < lowestCrossing) {
        // Overlapping squares are cleared as one block. Corners from (2, 3) up to (4, 5) with a
        // side of 4 clear rows 3 to 7 and columns 2 to 6.
        const int top = std::min(to.y, lowestCrossing) - 1 + side;
        for (int y = from.y; y < top; ++y) mask.ClearAlpha(y, from.x, to.x - 1 + side);
    }
    if (to.y > lowestCrossing) {
        for (int y = std::max(from.y, lowestCrossing); y < mask.Height(); ++y)
            mask.ClearAlpha(y, from.x, to.x);
    }
}

void UIEraserTexture::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("image", image).Add("brushScale", brushScale);
}

void UIEraserTexture::Reset() {
    const auto material = image->OwnMaterial();
    const auto picture = image->texture ? image->texture : material->texture;
    if (!picture) {
        // Switched off before the throw, as Update must not go on to wipe a mask that was never
        // made.
        SetEnabled(false);
        throw Error("{} has no texture to erase", image->Self()->Description());
    }
    Picture opaque(picture->Dimensions(), PixelFormat::Rgba);
    std::ranges::fill(opaque.pixels, 255);
    texRender = Make<PictureTexture>(std::move(opaque));
    material->SetTexture("_RendTex", texRender);
}

void UIEraserTexture::OnPointerDown(const Finger& finger) {
    start = LocalPoint(finger.position);
    // Update follows the pointer from here on.
    isMove = true;
}

void UIEraserTexture::Update() {
    if (isMove) MoveTo(Input::Get().Primary().position);
}

void UIEraserTexture::OnPointerUp(const Finger& finger) {
    isMove = false;
    // The last stretch is wiped while `start` still holds the point before it.
    if (texRender) MoveTo(finger.position);
    start = {};
}

void UIEraserTexture::OnDisable() {
    // It will not hear of the finger lifting.
    isMove = false;
    start = {};
}

Vector2 UIEraserTexture::LocalPoint(Vector2 screenPoint) const {
    return mRectTransform->ScreenToLocal(screenPoint).value_or(Vector2());
}

void UIEraserTexture::MoveTo(Vector2 screenPoint) {
    end = LocalPoint(screenPoint);
    // Moves the origin from the middle to the mask's corner: on a mask of 200 by 100, the local
    // point (0, 0) becomes pixel (100, 50).
    const Vector2 center = texRender->Dimensions() / 2;
    const Size corner = Truncated(end + center);
    ClearSquares(*texRender, corner, corner + 1, brushScale);
    if (start != Vector2()) {
        const Vector2 middle = (start + end) / 2.0f + center;
        ClearSquares(*texRender, Truncated(middle), Truncated(middle + glm::abs(end - start)), brushScale);
    }
    start = end;
}

}  // namespace arshow
