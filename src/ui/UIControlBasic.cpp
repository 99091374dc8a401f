/*
 * Looks up the controls shared by the screens by their names among the children, connects the two
 * buttons to Commander, and hides the tip line and the end button until they are asked for. A
 * child that is absent leaves a null Ref, which each later use checks for. CollectUI hands out the
 * same singleton, seen as the editing panel.
 */
#include "ui/UIControlBasic.h"

#include "Language/LanguageManager.h"
#include "bridge/Commander.h"
#include "ui/Cover.h"
#include "ui/ICollectUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace arshow {
namespace {

template <class T>
Ref<T> FindOnChild(const SceneObject& parent, std::string_view name) {
    const auto child = parent.FindChild(name);
    return child ? child->Find<T>() : nullptr;
}

void SetShown(const Ref<Component>& element, bool shown) {
    if (element) element->Self()->SetActive(shown);
}

}  // namespace

ICollectUI& CollectUI() {
    // The cast yields null for a control that is no ICollectUI as well as for a null pointer, so
    // both end in the error below.
    auto* ui = dynamic_cast<ICollectUI*>(UIControlBasic::Instance().Get());
    if (!ui) throw Error("The scene {} has no editing panel", World::Get().SceneName());
    return *ui;
}

void UIControlBasic::Awake() {
    backButton = FindOnChild<Button>(*Self(), "Back");
    tipsText = FindOnChild<Label>(*Self(), "Tips");
    openMask = FindOnChild<TextureImage>(*Self(), "OpenMask");
    goodGameButton = FindOnChild<Button>(*Self(), "GoodGame");
}

void UIControlBasic::Start() {
    if (backButton) backButton->clicked.Listen(this, [] { Commander::Instance()->BackButtonClick(); });
    if (goodGameButton) {
        const auto image = goodGameButton->Get<Image>();
        image->sprite = LanguageManager::Instance()->GetResourcesSprite("GoodGame");
        image->SetNativeSize();
        goodGameButton->clicked.Listen(this, [] { Commander::Instance()->Back("Good"); });
    }
    SetShown(goodGameButton, false);
    HideTips();
}

void UIControlBasic::ShowTips(const std::optional<std::string>& value) {
    if (CurrentPlayMode() != PlayMode::Play) return;
    // An empty optional compares unequal to "", so it reaches SetTips and blanks the line; an
    // actual empty string leaves the old text.
    if (value != "") SetTips(value);
    SetShown(tipsText, true);
}

void UIControlBasic::SetTips(const std::optional<std::string>& value) {
    if (CurrentPlayMode() == PlayMode::Play && tipsText) tipsText->text = value.value_or("");
}

void UIControlBasic::HideTips() { SetShown(tipsText, false); }

void UIControlBasic::ShowGoodGameButton() { SetShown(goodGameButton, true); }

void UIControlBasic::OpenMask() {
    // A fade still under way would go on changing the cover that is to stay black.
    fade.Kill();
    if (openMask) openMask->color = kBlack;
    SetShown(openMask, true);
}

void UIControlBasic::OpenAnimation() {
    if (openMask) fade = FadeOutCover(openMask);
}

}  // namespace arshow
