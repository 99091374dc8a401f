#include "scanning/points/PointUIControl.h"

#include "Language/LanguageManager.h"
#include "widgets/Label.h"

namespace arshow {

void PointUIControl::Awake() {
    GuidedUIControl::Awake();
    megaScan = Child("MegaScan");
    megaScanTip = megaScan->Child<Label>("Tips");
}

void PointUIControl::Start() {
    GuidedUIControl::Start();
    ChangeLanguage();
    tipTween = TweenAlpha(megaScanTip, 0.3f, 1.5f).SetLoops(kForever, LoopType::Yoyo);
}

void PointUIControl::ChangeLanguage() { megaScanTip->text = LanguageManager::Instance()->GetMegaTip(); }

void PointUIControl::OpenScanEffect() {
    megaScan->SetActive(true);
    tipTween.Play();
}

void PointUIControl::CloseScanEffect() {
    megaScan->SetActive(false);
    tipTween.Pause();
}

}  // namespace arshow
