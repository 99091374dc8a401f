/*
 * Update() measures whether the point is on the screen and near enough, and LateUpdate() applies
 * the rules to those results, showing or hiding the objects. A flag for what is shown makes the
 * calls repeated each frame act only on a change.
 */
#include "scanning/points/MegaPonitObject.h"

#include "core/Record.h"
#include "render/Graphics.h"
#include "scanning/points/PointScanManager.h"
#include "ui/LightControl.h"

namespace arshow {

void MegaPoint::Fields(RecordFields& fields) {
    fields.Add("pointName", pointName).Add("position", position).Add("assetName", assetName);
    fields.Add("distance", distance);
    fields.Add("isNeedInCameraView", isNeedInCameraView).Add("isNeedInVisibalView", isNeedInVisibalView);
    fields.Add("isNeedDisableOutCameraView", isNeedDisableOutCameraView);
    fields.Add("isNeedDisableOutVisiableView", isNeedDisableOutVisiableView);
}

void MegaPonitObject::Hide() {
    HideAssets();
    Self()->SetActive(false);
}

void MegaPonitObject::ShowAssets() {
    if (std::exchange(isShowed, true)) return;
    for (const auto& object : ShowObjects()) {
        object->Show({}, restoresPoses);
        object->SetTargetName(Name());
    }
    // The first showing restores the poses; later ones do so too, unless the point is being
    // edited.
    restoresPoses = !keepsEdits;
    LightControl::Instance()->ShowShadowPlane();
}

void MegaPonitObject::HideAssets() {
    if (!std::exchange(isShowed, false)) return;
    for (const auto& object : ShowObjects()) object->Hide();
    // This point's own flag is already cleared, so it does not count itself among those still
    // showing.
    if (!PointScanManager::Instance()->AnyPointShowed()) LightControl::Instance()->HideShadowPlane();
}

void MegaPonitObject::ForEditing() {
    // Clears every rule but the distance, so LateUpdate() has no reason left to hide the objects.
    rules = {.distance = rules.distance};
    keepsEdits = true;
}

void MegaPonitObject::Update() {
    if (rules.isNeedInCameraView) {
        const Vector3 point = mainCamera->WorldToScreen(Self()->Position());
        const Vector2 screen = ScreenSize();
        // A point behind the camera can still project inside the screen's bounds, hence the test
        // of z.
        isInView = point.z > 0 && point.x > 0 && point.y > 0 && point.x < screen.x && point.y < screen.y;
    }
    if (rules.isNeedInVisibalView) {
        isInArea = glm::distance(Self()->Position(), mainCamera->Self()->Position()) <= rules.distance;
    }
}

void MegaPonitObject::LateUpdate() {
    if ((rules.isNeedInCameraView && !isInView) || (rules.isNeedInVisibalView && !isInArea))
        return HideAssets();
    ShowAssets();
    // Reached only with the objects shown: a rule whose flag is false is dropped here, so leaving
    // the view or the area no longer hides them.
    rules.isNeedInCameraView &= rules.isNeedDisableOutCameraView;
    rules.isNeedInVisibalView &= rules.isNeedDisableOutVisiableView;
}

}  // namespace arshow
