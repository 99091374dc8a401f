#include "TrackCollect/ScaleInput.h"

#include <algorithm>

#include "Language/LanguageManager.h"
#include "bridge/Commander.h"
#include "show/media/FlatMedium.h"

namespace arshow {
namespace {

constexpr float kLockedAlpha = 0.5f;

/// In the order of their texts.
constexpr std::array kRules{kTargetSizeRule, kOwnSizeRule, kCustomSizeRule};
constexpr std::size_t kCustomRule = 2;

/// The place of a value among the rules or their texts. Whatever is not listed is the custom rule.
std::size_t RuleIndex(const auto& list, const std::string& value) {
    return std::min<std::size_t>(std::ranges::find(list, value) - list.begin(), kCustomRule);
}

/// Whether fitting to the tracked picture is a rule of this mode. Where it is not, that rule keeps the
/// medium's own size.
bool FitsToPictures() { return IsImageMode(CurrentCommand().scanMode); }

/// The rule that a medium's own is taken for here.
std::size_t RuleInForce(const std::string& sizeRule) {
    const std::size_t rule = RuleIndex(kRules, sizeRule);
    return rule == 0 && !FitsToPictures() ? 1 : rule;
}

}  // namespace

void ScaleInput::ChangeLanguage() {
    const auto language = LanguageManager::Instance();
    allRuleValues = language->GetControlPlaneSizeRuleAll();
    sizeRuleDropDownValue = FitsToPictures() ? allRuleValues : language->GetControlPlaneSizeRule();
    sizeRuleDP->AddContents(sizeRuleDropDownValue);
    ShowWords(*fuDu->Child("Title")->Get<Label>());
}

void ScaleInput::Awake() {
    buttons = Child("Buttons");
    inputGroup = Child("InputGroup");
    fuDu = Child("FuDu");
    FindWidgets(*buttons, *inputGroup, *fuDu);
    buttonsGroup = buttons->Get<CanvasGroup>();
    inputFieldsGroup = inputGroup->Child("InputFields")->Get<CanvasGroup>();
    lockValue = inputGroup->Child("LockValue")->Get<Toggle>();
    sizeRuleDP = Child<DropdownPlus>("SizeRule");
}

void ScaleInput::Start() {
    SteppedInput::Start();
    sizeRuleDP->onValueChanged.Listen(this, [this](const std::string& text) {
        if (controlObj && !isShowingRule) ChooseRule(text);
    });
    Hide();
}

void ScaleInput::Refresh() {
    const auto medium = controlObj->Find<FlatMedium>();
    const std::size_t rule = medium ? RuleInForce(medium->sizeRule.value_or("")) : kCustomRule;
    sizeRuleDP->Self()->SetActive(static_cast<bool>(medium));
    if (medium) {
        isShowingRule = true;
        sizeRuleDP->SetSelectValue(allRuleValues.at(rule));
        isShowingRule = false;
    }
    AllowEditing(rule == kCustomRule);
    ShowOwnValues();
}

void ScaleInput::Type(int axis, float value) {
    if (!SetAxis(axis, value)) ShowOwnValues();
}

// The fields show the scale as the object has it, so a step from the field's number is a step of the object,
// without the errors that repeated steps of a float would gather.
void ScaleInput::Step(int axis, float from, float by) {
    if (SetAxis(axis, from + by)) ShowOwnValues();
}

bool ScaleInput::SetAxis(int axis, float value) {
    Vector3 scale = OwnValues();
    if (lockValue->IsOn() && scale[axis] != 0) scale *= value / scale[axis];
    scale[axis] = value;
    if (value == 0 || !IsFinite(scale)) return false;
    controlObj->SetLocalScale(scale);
    if (lockValue->IsOn()) ShowOwnValues();
    return true;
}

void ScaleInput::ChooseRule(const std::string& text) {
    const std::size_t rule = RuleIndex(allRuleValues, text);
    AllowEditing(rule == kCustomRule);
    if (const auto medium = controlObj->Find<FlatMedium>()) medium->SetSizeRule(std::string(kRules[rule]));
    ShowOwnValues();
}

void ScaleInput::AllowEditing(bool allowed) {
    for (const auto& group : {buttonsGroup, inputFieldsGroup}) {
        group->interactable = allowed;
        group->alpha = allowed ? 1 : kLockedAlpha;
    }
}

}  // namespace arshow
