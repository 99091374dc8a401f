#pragma once

#include "common/Singleton.h"
#include "touch/FingerSelector.h"

namespace arshow {

/// Switches how fingers select objects in this scene.
class SelectByFingerControl final : public LastCreated<SelectByFingerControl> {
public:
    /// Any number of objects, each for as long as its finger is down.
    void SetPressMode() {
        selector->deselectWithFingers = true;
        selector->limit = SelectionLimit::Unlimited;
    }

    /// One object, until another is selected.
    void SetSelectOne() {
        selector->deselectWithFingers = false;
        selector->limit = SelectionLimit::DeselectFirst;
        selector->maxSelected = 1;
    }

    void SetCamera(Ref<Camera> cam) { selector->camera = std::move(cam); }

protected:
    void Awake() override {
        LastCreated::Awake();
        selector = Get<FingerSelector>();
    }

private:
    Ref<FingerSelector> selector;
};

}  // namespace arshow
