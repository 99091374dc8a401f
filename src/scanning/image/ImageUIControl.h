#pragma once

#include "ui/UIControlBasic.h"

namespace arshow {

/// The screen of the image modes: a line sweeps down it while no picture is found.
class ImageUIControl : public SingletonVariant<ImageUIControl, UIControlBasic> {
public:
    void OpenScanEffect() override;
    void CloseScanEffect() override;

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<SceneObject> line;
    float moveTargetY = 0;
    Tween lineTween;
};

}  // namespace arshow
