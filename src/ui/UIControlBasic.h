#pragma once

#include <optional>

#include "animation/Tween.h"
#include "common/Singleton.h"

namespace arshow {

class Button;
class Label;
class TextureImage;

/// What the screens of all modes share: the back button, the tip line, the black cover and the button that
/// ends a passed task. An element that the screen lacks is left alone.
class UIControlBasic : public Component, public ISingletonMono<UIControlBasic> {
public:
    /// Only while playing. The empty text shows the line as it is; no text clears it.
    void ShowTips(const std::optional<std::string>& value);
    /// Only while playing. Neither shows nor hides the line.
    void SetTips(const std::optional<std::string>& value);
    void HideTips();
    void ShowGoodGameButton();

    /// Covers the view in black.
    void OpenMask();
    /// Fades the cover out.
    void OpenAnimation();

    /// The animation that invites the user to scan.
    virtual void OpenScanEffect() {}
    virtual void CloseScanEffect() {}

protected:
    void Awake() override;
    void Start() override;

private:
    Ref<Button> backButton;
    Ref<Label> tipsText;
    Ref<TextureImage> openMask;
    Ref<Button> goodGameButton;
    Tween fade;
};

}  // namespace arshow
