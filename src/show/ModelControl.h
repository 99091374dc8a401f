#pragma once

#include "show/Placeable.h"

namespace arshow {

/// Holds a model that is no object of the show, and shows and hides it like one, but leaves the tip line
/// alone.
class ModelControl : public Placeable<ModelControl> {
public:
    void Fields(FieldList& fields) override;

    ModelControl& SetModel(const Ref<SceneObject>& mod);

    virtual void Show(const Ref<SceneObject>& parent, bool setInitValue, const Action& action = {});
    virtual ModelControl& Show();
    virtual void Hide(const Action& action = {});
    virtual void GetRewards(bool showButton);

    /// The model it holds.
    Ref<SceneObject> model;
};

}  // namespace arshow
