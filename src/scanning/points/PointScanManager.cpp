#include "scanning/points/PointScanManager.h"

#include <algorithm>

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

bool PointScanManager::AnyPointShowed() const {
    return std::ranges::any_of(
        targetList, [](const Ref<SceneObject>& point) { return point->Get<MegaPonitObject>()->IsShowed(); });
}

void PointScanManager::BeginShowing() {
    GuidedUIControl::Instance()->CloseScanEffect();
    ShowAll();
    GuidedUIControl::Instance()->ShowAllArrow();
}

void PointScanManager::CreateMegaPoints(const PointList& list) {
    isNeedArrowGuide = list.isNeedArrowGuide;
    // A bad point is an error of its own: the place is still sought, and the other points show there.
    for (std::size_t index = 0; index < list.megaPoints.size(); ++index) {
        const std::string where = fmt::format("scanInfo.megaPoints[{}]", index);
        Guarded([&] { CreateMegaPoint(list.megaPoints[index], where); });
    }
}

Ref<SceneObject> PointScanManager::CreateMegaPoint(const JsonObject& point, const std::string& where) {
    const auto info = point.As<MegaPoint>(where);
    const Vector3 position = StringExtends::ParseVector3(info.position, where + ".position");
    if (GetScanTarget(info.pointName))
        throw Error(R"({}.pointName names "{}", as an earlier point does)", where, Excerpt(info.pointName));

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
