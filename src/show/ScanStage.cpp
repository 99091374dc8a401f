/*
 * Keeps the current stage, created on first request, and shares one mask plane among the models
 * that rise; Instance() relies on Awake() having set `current` once the component is added.
 */
#include "show/ScanStage.h"

#include <algorithm>

namespace arshow {

Ref<ScanStage> ScanStage::Instance() {
    if (!current) SceneObject::Create("ScanStage")->Add<ScanStage>();
    return current;
}

void ScanStage::Awake() {
    current = this;
    maskPlane = World::Get().FindObject("MaskPlane");
}

Ref<SceneObject> ScanStage::GetScanTarget(const std::string& targetName) const {
    for (const auto& target : targetList) {
        if (target && target->name == targetName) return target;
    }
    return nullptr;
}

void ScanStage::ShowMaskPlane() {
    ++maskPlaneRises;
    maskPlane->SetActive(true);
}

void ScanStage::HideMaskPlane() {
    // With two rises under way the first call leaves a count of 1 and the plane stays; the floor
    // of 0 absorbs a surplus call.
    maskPlaneRises = std::max(maskPlaneRises - 1, 0);
    if (maskPlane && maskPlaneRises == 0) maskPlane->SetActive(false);
}

}  // namespace arshow
