#pragma once

#include "TrackCollect/DropdownPlus.h"
#include "TrackCollect/SteppedInput.h"
#include "widgets/Canvas.h"

namespace arshow {

/// Edits the local scale, in proportion while its lock is on, and picks a flat medium's size rule.
class ScaleInput final : public SteppedInput {
public:
    /// Also fills the list of rules, so it is called once.
    void ChangeLanguage();

protected:
    void Awake() override;
    void Start() override;

private:
    void Refresh() override;
    void Type(int axis, float value) override;
    void Step(int axis, float from, float by) override;
    Vector3 OwnValues() const override { return controlObj->LocalScale(); }

    /// Refuses zero, and a change that would take another axis out of range. A refused value is not shown:
    /// the fields keep what the object has, and what a save sends.
    bool SetAxis(int axis, float value);
    void ChooseRule(const std::string& text);
    /// Greys the fields and step buttons out while a rule computes the scale.
    void AllowEditing(bool allowed);

    Ref<SceneObject> buttons;
    Ref<CanvasGroup> buttonsGroup;
    Ref<SceneObject> inputGroup;
    Ref<CanvasGroup> inputFieldsGroup;
    Ref<Toggle> lockValue;
    /// Holds the step field and its title.
    Ref<SceneObject> fuDu;
    Ref<DropdownPlus> sizeRuleDP;
    /// The texts that the list offers.
    std::vector<std::string> sizeRuleDropDownValue;
    /// The texts of the rules "1", "2" and "3".
    std::vector<std::string> allRuleValues;
    /// The list is being set to the medium's own rule, which is no choice of the operator's.
    bool isShowingRule = false;
};

}  // namespace arshow
