#pragma once

#include "TrackCollect/DropdownPlus.h"
#include "animation/Tween.h"
#include "show/ObjectBasic.h"

namespace arshow {

/// What the two editing panels share: a list of the show's objects, the one being edited, and a bar that
/// slides off the bottom of the screen.
class Panel : public Component {
public:
    void Hide() { Self()->SetActive(false); }
    void AddAssetName(const std::vector<std::string>& value) { assetSelectDP->AddContents(value); }

protected:
    void Start() override;
    int StartOrder() const override;

    /// Brings the widgets up to date with the edited object, or with there being none.
    virtual void Refresh() = 0;

    /// The object being edited, which before any choice is the one that the list shows. Empty when the show
    /// has none of that name.
    Ref<SceneObject> Edited();
    /// Also empty for the shadow plane.
    Ref<ObjectBasic> EditedShowObject();
    void Slide(bool in);

    Ref<DropdownPlus> assetSelectDP;
    /// Anchored at the bottom of the screen.
    Ref<Rectangle> bar;

private:
    Ref<SceneObject> controlObj;
    /// The bar's anchored height while it is slid in.
    float positionY = 0;
    Tween slide;
};

}  // namespace arshow
