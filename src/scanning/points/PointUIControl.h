#pragma once

#include "scanning/guide/GuidedUIControl.h"
#include "ui/PulsingTip.h"

namespace arshow {

/// The screen of the modes with named points: a prompt pulses while the place is not recognised.
class PointUIControl : public GuidedUIControl {
public:
    void OpenScanEffect() override;
    void CloseScanEffect() override;
    void ChangeLanguage();

protected:
    void Awake() override;
    void Start() override;
    bool HidesNewArrows() const override { return true; }

private:
    Ref<SceneObject> megaScan;
    Ref<Label> megaScanTip;
    PulsingTip tip;
};

class MegaUIControl : public SingletonVariant<MegaUIControl, PointUIControl> {};
class SMapUIControl : public SingletonVariant<SMapUIControl, PointUIControl> {};

}  // namespace arshow
