#pragma once

#include <string>
#include <vector>

namespace arshow {

/// What the screens of the collect modes add to a scene's UI.
class ICollectUI {
public:
    virtual void AddAssetName(const std::vector<std::string>& value) = 0;
    virtual void ShowControlPlane() = 0;
    virtual void HideControlPlane() = 0;

protected:
    ~ICollectUI() = default;
};

/// The scene's UI as a collect UI. Throws in a scene that has no editing panel.
ICollectUI& CollectUI();

}  // namespace arshow
