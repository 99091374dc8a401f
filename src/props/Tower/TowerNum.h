#pragma once

#include "animation/Tween.h"
#include "widgets/Control.h"
#include "widgets/Image.h"

namespace arshow {

class Tower;

/// A token, named by its digit, that is dragged from its place in a TowerNumGroup to the group's middle.
class TowerNum final : public Component, public PointerListener {
public:
    /// Gives it its home, and puts it there.
    void SetInitPos(Vector2 position);

protected:
    void Awake() override;
    void OnDisable() override;
    void OnPointerDown(const Finger& finger) override;
    void OnDrag(const Finger& finger) override;
    void OnEndDrag(const Finger& finger) override;

private:
    void Sink();
    void Bounce();
    void GoHome();

    Vector2 initPos;
    Ref<Tower> tower;
    Vector3 initScale;
    Ref<TextureImage> rawImage;
    Tween motion;
    bool isDragged = false;
};

}  // namespace arshow
