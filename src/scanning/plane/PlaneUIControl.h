#pragma once

#include "ui/PulsingTip.h"
#include "ui/UIControlBasic.h"

namespace arshow {

class StateMachine;

/// The screen of the plane modes: a phone sweeps over the ground or a wall until a surface is found, and then
/// a hand invites a tap.
class PlaneUIControl : public SingletonVariant<PlaneUIControl, UIControlBasic> {
public:
    void OpenScanEffect() override;
    void CloseScanEffect() override;
    void OpenHand() { handImage->SetActive(true); }
    void CloseHand() { handImage->SetActive(false); }

    /// Shows the ground's tip text in the command's language.
    void ChangeLanguage();
    void SetGroundTip();
    void SetWallTip();

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<Label> tipText;
    PulsingTip tip;
    Ref<StateMachine> tipAnimator;
    Ref<SceneObject> handImage;
    /// Stays empty: the hand moves by a clip of its own.
    Tween handTween;
};

}  // namespace arshow
