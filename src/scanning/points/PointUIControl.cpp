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
    tip.Begin(megaScan, megaScanTip);
}

void PointUIControl::ChangeLanguage() { megaScanTip->text = LanguageManager::Instance()->GetMegaTip(); }

void PointUIControl::OpenScanEffect() { tip.Open(); }

void PointUIControl::CloseScanEffect() { tip.Close(); }

}  // namespace arshow
