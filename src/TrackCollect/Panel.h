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
    /// What choosing an entry of the list edits: the registered object of that name.
    virtual Ref<SceneObject> ObjectNamed(const std::string& name) const;

    /// The object being edited, which before any choice is the registered one that the list shows. Empty when
    /// the show has none of that name.
    Ref<SceneObject> Edited();
    /// Moves a bar to an anchored height.
    void Slide(const Ref<Rectangle>& bar, float height);

    Ref<DropdownPlus> assetSelectDP;

private:
    Ref<SceneObject> controlObj;
    Tween slide;
};

}  // namespace arshow
