#pragma once

#include "show/IShowControlTarget.h"

namespace arshow {

/// When a named point shows its objects.
struct PointRules {
    /// Only while the point is on the screen.
    bool isNeedInCameraView = false;
    /// Only while the camera is within `distance`.
    bool isNeedInVisibalView = false;
    // Whether each of the two goes on to apply once the objects have been shown.
    bool isNeedDisableOutCameraView = false;
    bool isNeedDisableOutVisiableView = false;
    float distance = 0;
};

/// An entry of a command's `megaPoints`.
struct MegaPoint : PointRules {
    std::string pointName;
    std::string position;
    std::vector<std::string> assetName;

    void Fields(RecordFields& fields);
};

/// A named place that shows its objects when the user is in the right spot. It decides only when they are
/// shown; they stay where the command puts them.
class MegaPonitObject final : public IShowControlTarget {
public:
    /// Starts to apply the rules.
    void Show() { Self()->SetActive(true); }
    void Hide();
    void ShowAssets();
    /// The shadow plane goes with the objects only when no other point of the scene is showing its own.
    void HideAssets();
    bool IsShowed() const { return isShowed; }

    /// For an operator: the objects show from anywhere, and come back where they were left.
    void ForEditing();

    PointRules rules;

protected:
    void Awake() override { mainCamera = Camera::Main(); }
    void Update() override;
    void LateUpdate() override;

private:
    Ref<Camera> mainCamera;
    bool isInView = false;
    bool isInArea = false;
    bool isShowed = false;
    bool keepsEdits = false;
    bool restoresPoses = true;
};

}  // namespace arshow
