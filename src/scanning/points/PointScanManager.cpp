#include "scanning/points/PointScanManager.h"

#include "common/VectorText.h"
#include "core/Text.h"
#include "scanning/guide/GuidedUIControl.h"

namespace arshow {

void PointScanManager::ShowAll() {
    for (const auto& point : targetList) point->Get<MegaPonitObject>()->Show();
}

void PointScanManager::HideAll() {
    for (const auto& point : targetList) point->Get<MegaPonitObject>()->Hide();
}

void PointScanManager::BeginShowing() {
    GuidedUIControl::Instance()->CloseScanEffect();
    ShowAll();
    GuidedUIControl::Instance()->ShowAllArrow();
}

void PointScanManager::CreateMegaPoints(const PointList& list) {
    isNeedArrowGuide = list.isNeedArrowGuide;
    for (const JsonObject& point : list.megaPoints) CreateMegaPoint(point);
}

Ref<SceneObject> PointScanManager::CreateMegaPoint(const JsonObject& point) {
    const std::string where = fmt::format("scanInfo.megaPoints[{}]", targetList.size());
    const auto info = point.As<MegaPoint>(where);
    const Vector3 position = StringExtends::ParseVector3(info.position, where + ".position");
    if (GetScanTarget(info.pointName))
        throw Error("scanInfo.megaPoints names \"{}\" twice", Excerpt(info.pointName));

    const auto object = targetList.emplace_back(SceneObject::Create(info.pointName));
    object->SetPosition(position);
    const auto target = object->Add<MegaPonitObject>();
    target->Hide();
    target->SetAssetNameArray(info.assetName);
    target->rules = static_cast<const PointRules&>(info);
    if (isNeedArrowGuide) GuidedUIControl::Instance()->CreateArrow(object);
    return object;
}

}  // namespace arshow
