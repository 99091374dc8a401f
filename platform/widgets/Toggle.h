#pragma once

#include "widgets/Control.h"

namespace arshow {

class Toggle;

/// Keeps exactly one of its toggles on once one is: a tap on that one reports it as turned on again. It works
/// while hidden too.
class ToggleGroup final : public Component {
    friend class Toggle;

    Ref<Toggle> Chosen();

    Ref<Toggle> chosen;
};

class Toggle final : public Control {
public:
    void Fields(FieldList& fields) override;

    bool IsOn() const;
    /// Raises `changed` if the value changes, after that of the group's toggle that this turns off.
    void SetOn(bool on);
    void SetGroup(Ref<ToggleGroup> value);

    /// Seen only while the toggle is on.
    Ref<Graphic> checkGraphic;
    Event<bool> changed;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    friend class ToggleGroup;

    void OnUse() override;
    void Change(bool on);
    void ShowCheck();

    bool isOn = false;
    Ref<ToggleGroup> group;
};

}  // namespace arshow
