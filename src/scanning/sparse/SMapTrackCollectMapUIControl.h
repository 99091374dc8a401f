#pragma once

#include "animation/Tween.h"
#include "common/Singleton.h"
#include "widgets/Button.h"
#include "widgets/Canvas.h"
#include "widgets/Image.h"
#include "widgets/Label.h"

namespace arshow {

/// The screen on which a map is built or viewed.
class SMapTrackCollectMapUIControl final : public LastCreated<SMapTrackCollectMapUIControl> {
public:
    /// Indices of the language's tips.
    static constexpr int kSaveFailed = 0, kRecognised = 1, kMapLost = 2;

    void Fields(FieldList& fields) override;

    /// Fades the cover out.
    void OpenAnimation();
    void ChangeLanguage();

    /// Shows a tip, which fades at once.
    void ShowTips(const std::string& value);
    /// Does nothing when there is no such tip.
    void ShowTips(int index);

    void SetAllButtonInteractable(bool value);
    void SetSaveButtonInteractable(bool value);
    void ShowScanTip() { scanTip->SetActive(true); }
    void HideScanTip() { scanTip->SetActive(false); }
    void ShowSaveButton() { saveButton->Self()->SetActive(true); }
    void HideSaveButton() { saveButton->Self()->SetActive(false); }
    void ShowLoading() { loading->SetActive(true); }
    void HideLoading() { loading->SetActive(false); }

protected:
    void Awake() override;
    void Start() override;

private:
    void UseAlternateBranding();
    void Save();

    Ref<Button> saveButton;
    Ref<SceneObject> scanTip;
    Ref<CanvasGroup> tipsGroup;
    Ref<Label> tipsText;
    Tween tween;
    Ref<TextureImage> openMask;
    Ref<Button> backButton;
    Ref<SceneObject> loading;
    // The loading pictures of the alternate branding.
    Shared<Texture> bgSpr;
    Shared<Texture> ringSpr;
    std::vector<std::string> tipsWords;
};

}  // namespace arshow
