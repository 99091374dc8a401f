#pragma once

#include "TrackCollect/Panel.h"
#include "TrackCollect/PosInput.h"
#include "TrackCollect/RotateInput.h"
#include "TrackCollect/ScaleInput.h"

namespace arshow {

/// The editing panel of the collect modes: the operator picks an object, moves, turns and scales it, and
/// sends the placements of the whole show to the host. It starts hidden.
class ControlPlane final : public Panel {
public:
    /// Does nothing while it is shown. It comes back with the object and the mode that it had.
    void Show();
    void ChangeLanguage();
    /// Makes the edited object's pose the one that a reset returns to.
    void ReflashInitValue();

protected:
    void Awake() override;
    void Start() override;

private:
    void Refresh() override;
    /// The list may also name the shadow plane.
    Ref<SceneObject> ObjectNamed(const std::string& name) const override;
    /// Empty for the shadow plane too.
    Ref<ObjectBasic> EditedShowObject();
    void Reset();
    void Save();

    Ref<Toggle> switchButton;
    /// The bar's height above the bottom of the screen while it is slid in.
    float positionY = 0;
    Ref<Rectangle> bottomObject;
    std::vector<Ref<Toggle>> modeToggles;
    /// The name of the mode toggle that is on.
    std::string modeValue;
    Ref<Button> saveButton;
    Ref<Button> resetButton;
    Ref<PosInput> posInput;
    Ref<RotateInput> rotateInput;
    Ref<ScaleInput> scaleInput;
};

}  // namespace arshow
