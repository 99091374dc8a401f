#pragma once

#include "TrackCollect/Panel.h"
#include "widgets/InputField.h"

namespace arshow {

/// The earlier editing panel, which a scene may carry instead: it edits one channel of an object at a time,
/// saves one object at a time, and is worded in simplified Chinese only.
class ControlPlaneOld final : public Panel {
public:
    void Show() { Self()->SetActive(true); }

protected:
    void Awake() override;
    void Start() override;

private:
    void Refresh() override;
    void Switch();
    void Step(float by);
    void Change();
    void Reset();
    void Save();

    Ref<Button> switchButton;
    Ref<InputField> multipleDP;
    Ref<DropdownPlus> controlTransformDP;
    Ref<InputField> info;
    bool isOpen = true;
    /// The step.
    float multipleValue = 0;
};

}  // namespace arshow
