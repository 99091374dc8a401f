#pragma once

#include "render/Camera.h"
#include "render/Material.h"
#include "widgets/Control.h"

namespace arshow {

/// Stamps a brush into a black mask wherever a finger drags over a rectangle. A material that reads the mask
/// shows what lies beneath.
class ScratchController final : public Component, public PointerListener {
public:
    void Fields(FieldList& fields) override;
    void OnBeginDrag(const Finger& finger) override { Stamp(finger.position); }
    void OnDrag(const Finger& finger) override { Stamp(finger.position); }

protected:
    void Awake() override;

private:
    void Stamp(Vector2 screenPoint) const;

    Shared<RenderTexture> maskRT;
    Shared<Texture> brushTex;
    /// In pixels of the mask's width.
    int brushSize = 64;
    float brushOpacity = 1;
    /// What the mask covers. Its pivot is its centre.
    Ref<Rectangle> scratchRect;
    /// Through which its canvas is seen and touched; empty on a screen canvas.
    Ref<Camera> _uiCamera;
    Shared<Material> brush;
};

}  // namespace arshow
