#pragma once

#include "TrackCollect/ControlPlane.h"
#include "common/Singleton.h"
#include "ui/ICollectUI.h"

namespace arshow {

/// A mode's screen with the editing panel as its child "ControlPlane".
template <class Derived, class PlayUI>
class CollectUIControl : public SingletonVariant<Derived, PlayUI>, public ICollectUI {
public:
    void AddAssetName(const std::vector<std::string>& value) override { controlPlane->AddAssetName(value); }
    void ShowControlPlane() override { controlPlane->Show(); }
    void HideControlPlane() override { controlPlane->Hide(); }

protected:
    void Awake() override {
        PlayUI::Awake();
        controlPlane = Component::Child<ControlPlane>("ControlPlane");
    }

private:
    // Only Derived derives from it.
    friend Derived;
    CollectUIControl() = default;

    Ref<ControlPlane> controlPlane;
};

}  // namespace arshow
