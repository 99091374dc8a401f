/*
 * Switches the animated scan tip and the tapping hand; the managers and the reticle decide when
 * each is seen.
 */
#include "scanning/plane/PlaneUIControl.h"

#include "Language/LanguageManager.h"
#include "animation/StateMachine.h"
#include "widgets/Label.h"

namespace arshow {

void PlaneUIControl::Awake() {
    UIControlBasic::Awake();
    tipAnimator = Child<StateMachine>("TipAnimator");
    tipText = tipAnimator->Child<Label>("Tips");
    handImage = Child("Hand");
}

void PlaneUIControl::Start() {
    UIControlBasic::Start();
    tip.Begin(tipAnimator->Self(), tipText);
    // The hand stays hidden until a visible reticle opens it.
    CloseHand();
}

void PlaneUIControl::OpenScanEffect() { tip.Open(); }

void PlaneUIControl::CloseScanEffect() { tip.Close(); }

void PlaneUIControl::ChangeLanguage() { tipText->text = LanguageManager::Instance()->GetPlaneTip(); }

void PlaneUIControl::SetGroundTip() {
    ChangeLanguage();
    // The animator's flag has to change together with the text, or the animation would show the
    // other kind of surface.
    tipAnimator->SetBool("Wall", false);
}

void PlaneUIControl::SetWallTip() {
    tipText->text = LanguageManager::Instance()->GetWallTip();
    tipAnimator->SetBool("Wall", true);
}

}  // namespace arshow
