#include "TrackCollect/ScaleInput.h"

#include <algorithm>

#include "Language/LanguageManager.h"
#include "bridge/Commander.h"
#include "core/Text.h"
#include "show/media/FlatMedium.h"

namespace arshow {
namespace {

constexpr int kStepDecimals = 1;
constexpr float kLockedAlpha = 0.5f;

/// In the order of their texts.
constexpr std::array kRules{kTargetSizeRule, kOwnSizeRule, kCustomSizeRule};
constexpr std::size_t kCustomRule = 2;

/// The place of a value among the rules or their texts. Whatever is not listed is the custom rule.
std::size_t RuleIndex(const auto& list, const std::string& value) {
    return std::min<std::size_t>(std::ranges::find(list, value) - list.begin(), kCustomRule);
}

}  // namespace

void ScaleInput::ChangeLanguage() {
    const auto language = LanguageManager::Instance();
    allRuleValues = language->GetControlPlaneSizeRuleAll();
    const bool offersFitting = Commander::Instance()->scanMode == ScanMode::ImageTrackCollect;
    sizeRuleDP->AddContents(offersFitting ? allRuleValues : language->GetControlPlaneSizeRule());
    ShowWords(*Child<Label>("FuDu/Title"));
}

void ScaleInput::Awake() {
    FindFields("InputGroup/InputFields");
    buttonsGroup = Child<CanvasGroup>("Buttons");
    inputFieldsGroup = Child<CanvasGroup>("InputGroup/InputFields");
    lockValue = Child<Toggle>("InputGroup/LockValue");
    sizeRuleDP = Child<DropdownPlus>("SizeRule");
}

void ScaleInput::Start() {
    SteppedInput::Start();
    BindSteps(*buttonsGroup->Self(), Child<InputField>("FuDu/Amplitude"));
    sizeRuleDP->onValueChanged.Listen(this, [this](const std::string& text) {
        if (controlObj && !isShowingRule) ChooseRule(text);
    });
    Hide();
}

void ScaleInput::Refresh() {
    const auto medium = controlObj->Find<FlatMedium>();
    const std::size_t rule = medium ? RuleIndex(kRules, medium->sizeRule.value_or("")) : kCustomRule;
    sizeRuleDP->Self()->SetActive(static_cast<bool>(medium));
    if (medium) {
        isShowingRule = true;
        sizeRuleDP->SetSelectValue(allRuleValues.at(rule));
        isShowingRule = false;
    }
    AllowEditing(rule == kCustomRule);
    ShowNumbers(OwnValues());
}

void ScaleInput::Type(int axis, const std::string& text) {
    const auto number = TypedNumber(text);
    if (!number) return;
    if (SetAxis(axis, *number)) {
        accepted[axis] = text;
    } else {
        inputFields[axis]->SetText(accepted[axis]);
    }
}

void ScaleInput::Step(int axis, float from, float by) {
    if (from + by == 0) return;
    if (lockValue->IsOn()) {
        SetAxis(axis, from + by);
    } else if (SetAxis(axis, OwnValues()[axis] + by)) {
        inputFields[axis]->SetText(FormatFixed(from + by, kStepDecimals));
    }
}

bool ScaleInput::SetAxis(int axis, float value) {
    Vector3 scale = OwnValues();
    if (lockValue->IsOn() && scale[axis] != 0) scale *= value / scale[axis];
    scale[axis] = value;
    if (value == 0 || !IsFinite(scale)) return false;
    controlObj->SetLocalScale(scale);
    if (lockValue->IsOn()) ShowNumbers(scale);
    return true;
}

void ScaleInput::ChooseRule(const std::string& text) {
    const std::size_t rule = RuleIndex(allRuleValues, text);
    AllowEditing(rule == kCustomRule);
    if (const auto medium = controlObj->Find<FlatMedium>()) medium->SetSizeRule(std::string(kRules[rule]));
    ShowNumbers(OwnValues(), kStepDecimals);
}

void ScaleInput::AllowEditing(bool allowed) {
    for (const auto& group : {buttonsGroup, inputFieldsGroup}) {
        group->interactable = allowed;
        group->alpha = allowed ? 1 : kLockedAlpha;
    }
}

}  // namespace arshow
