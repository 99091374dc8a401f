#pragma once

#include "show/Placeable.h"
#include "show/script/ScriptedComponent.h"

namespace arshow {

/// What every object of a show carries. Scan targets show and hide it; when its own game is won it grants its
/// rewards, which reveals further objects or passes the task.
class ObjectBasic : public Placeable<ObjectBasic, ScriptedComponent> {
public:
    void Fields(FieldList& fields) override;

    /// Does nothing, and drops `action`, when the object is shown already.
    virtual void Show(Ref<SceneObject> parent, bool setInitValue, Action action = {});
    /// Only activates it.
    virtual ObjectBasic& Show();
    /// Does nothing, and drops `action`, when the object follows the device.
    virtual void Hide(Action action = {});
    /// Without rewards, `showButton` leaves it to the user to end the task.
    virtual void GetRewards(bool showButton);

    /// Shows the tip line with this object's tip.
    void ShowOwnTips() const;

    /// It goes once it has granted its rewards.
    bool allowHide = true;
    /// Its asset's name.
    std::string objName;
};

}  // namespace arshow
