#include "scanning/sparse/SMapTrackCollectMapUIControl.h"

#include "Language/LanguageManager.h"
#include "bridge/Commander.h"
#include "common/Branding.h"
#include "scanning/sparse/SMapTrackCollectMapManager.h"
#include "ui/Cover.h"

namespace arshow {

void SMapTrackCollectMapUIControl::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("bgSpr", bgSpr).Require("ringSpr", ringSpr);
}

void SMapTrackCollectMapUIControl::Awake() {
    LastCreated::Awake();
    saveButton = Child<Button>("Save");
    scanTip = Child("MegaScan");
    tipsGroup = Child<CanvasGroup>("TipsText");
    tipsText = Child<Label>("TipsText");
    openMask = Child<TextureImage>("OpenMask");
    backButton = Child<Button>("Back");
    loading = Child("Loading");
    tipsGroup->alpha = 0;
}

void SMapTrackCollectMapUIControl::Start() {
    if (Branding::Get().IsAlternate()) UseAlternateBranding();
    saveButton->clicked.Listen(this, [this] { Save(); });
    backButton->clicked.Listen(this, [] { Commander::Instance()->BackButtonClick(); });
    ChangeLanguage();
    ShowScanTip();
    SetSaveButtonInteractable(false);
    HideLoading();
}

void SMapTrackCollectMapUIControl::UseAlternateBranding() {
    const auto background = loading->Get<TextureImage>();
    background->texture = bgSpr;
    background->color = kWhite;
    loading->Children().at(0)->Get<TextureImage>()->texture = ringSpr;
}

void SMapTrackCollectMapUIControl::Save() {
    SetAllButtonInteractable(false);
    ShowLoading();
    SMapTrackCollectMapManager::Instance()->Snapshot();
}

void SMapTrackCollectMapUIControl::SetAllButtonInteractable(bool value) {
    SetSaveButtonInteractable(value);
    backButton->interactable = value;
}

void SMapTrackCollectMapUIControl::SetSaveButtonInteractable(bool value) {
    constexpr float kLockedAlpha = 0.4f;
    saveButton->interactable = value;
    saveButton->Get<CanvasGroup>()->alpha = value ? 1 : kLockedAlpha;
}

void SMapTrackCollectMapUIControl::OpenAnimation() { FadeOutCover(openMask); }

void SMapTrackCollectMapUIControl::ChangeLanguage() {
    const auto words = LanguageManager::Instance()->GetSMapTrackCollectMapUIWords();
    scanTip->GetBelow<Label>()->text = words.at(0);
    saveButton->Self()->GetBelow<Label>()->text = words.at(1);
    tipsWords = LanguageManager::Instance()->GetSMapTrackCollectMapTipsWords();
}

void SMapTrackCollectMapUIControl::ShowTips(const std::string& value) {
    tween.Kill();
    tipsText->text = value;
    tipsGroup->alpha = 1;
    tween = TweenField(tipsGroup, &CanvasGroup::alpha, 0, 3);
}

void SMapTrackCollectMapUIControl::ShowTips(int index) {
    if (std::size_t(index) < tipsWords.size()) ShowTips(tipsWords[index]);
}

}  // namespace arshow
