#include "show/ObjectBasic.h"

#include "show/Rewards.h"
#include "ui/UIControlBasic.h"

namespace arshow {

void ObjectBasic::Fields(FieldList& fields) {
    Placeable::Fields(fields);
    fields.Add("allowHide", allowHide).Add("objName", objName);
}

// The overrides keep what they are given; this one only looks.
// NOLINTNEXTLINE(performance-unnecessary-value-param)
void ObjectBasic::Show(Ref<SceneObject> parent, bool setInitValue, Action action) {
    if (Self()->IsActive()) return;
    Place(parent, setInitValue);
    Self()->SetActive(true);
    ShowOwnTips();
    if (action) action();
}

ObjectBasic& ObjectBasic::Show() {
    Self()->SetActive(true);
    return *this;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): as Show
void ObjectBasic::Hide(Action action) {
    if (isFollowDevice) return;
    if (action) action();
    UIControlBasic::Instance()->HideTips();
    Self()->SetActive(false);
}

void ObjectBasic::GetRewards(bool showButton) {
    const auto rewards = TakeRewards(rewardNames, Self());
    if (rewardNames.empty()) return PassTask(showButton);

    for (const auto& reward : rewards) {
        // The target now shows the reward, so the reward's own rewards have to reach that target too.
        if (reward->targetName.empty()) reward->SetTargetName(targetName);
        reward->Show(RewardParent(*reward, Self()), true);
    }
    HandTargetToRewards(targetName, objName, rewardNames);
    if (allowHide) Self()->SetActive(false);
}

void ObjectBasic::ShowOwnTips() const { UIControlBasic::Instance()->ShowTips(tips); }

}  // namespace arshow
