#include "show/ScanStage.h"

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

void ScanStage::HideMaskPlane() {
    if (maskPlane) maskPlane->SetActive(false);
}

}  // namespace arshow
