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
    /// Brings `controlObject` up to date, and tells whether there is one.
    bool Resolve();

    Ref<Button> switchButton;
    /// The panel's height above the bottom of the screen while it is slid in.
    float anchoredPositionY = 0;
    bool isOpen = true;
    Ref<Label> switchButtonText;
    Ref<InputField> multipleDP;
    Ref<DropdownPlus> controlTransformDP;
    Ref<SceneObject> controlObject;
    /// The step.
    float multipleValue = 0;
    Ref<Button> increaseButton;
    Ref<Button> reduceButton;
    Ref<Button> reset;
    Ref<Button> save;
    Ref<InputField> info;
    Ref<Button> change;
};

}  // namespace arshow
