/*
 * Turns finger positions into brush marks on a mask texture. Awake blackens the mask and makes the
 * brush's material, and each drag event then draws one quad where the finger is within the
 * rectangle.
 */
#include "props/Scratch/ScratchController.h"

#include "render/Graphics.h"
#include "widgets/Canvas.h"

namespace arshow {

void ScratchController::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("maskRT", maskRT).Require("brushTex", brushTex).Require("scratchRect", scratchRect);
    fields.Add("brushSize", brushSize).Add("brushOpacity", brushOpacity).Add("_uiCamera", _uiCamera);
}

void ScratchController::Awake() {
    if (const auto canvas = Self()->FindAbove<Canvas>()) _uiCamera = canvas->WorldCamera();
    Graphics::Get().Clear(*maskRT, kBlack);
    brush = MakeFlatMaterial(brushTex);
}

void ScratchController::Stamp(Vector2 screenPoint) const {
    const auto local = scratchRect->ScreenToLocal(screenPoint);
    if (!local) return;
    // Local points count from the middle, and this makes them fractions of the rectangle. In one
    // of 400 by 200, the point (100, -50) becomes (0.75, 0.25).
    const Vector2 center = *local / scratchRect->LocalRect().Size() + 0.5f;
    // Half the brush as a fraction of the mask's width: 64 pixels on a mask 512 wide give 0.0625.
    const float half = brushSize * 0.5f / maskRT->Width();
    // Set for each stamp, so that a changed opacity counts from the next one.
    brush->color.a = brushOpacity;
    Graphics::Get().DrawQuad(*maskRT, {center - half, center + half}, brush);
}

}  // namespace arshow
