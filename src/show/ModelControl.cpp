/*
 * Wraps a separate model object in the placement, reward and visibility steps of a show object:
 * the wrapper is activated and deactivated, and the model follows as its child.
 */
#include "show/ModelControl.h"

#include "common/Extends.h"
#include "show/ObjectBasic.h"
#include "show/Rewards.h"

namespace arshow {

void ModelControl::Fields(FieldList& fields) {
    Placeable::Fields(fields);
    fields.Add("model", model);
}

ModelControl& ModelControl::SetModel(const Ref<SceneObject>& mod) {
    model = GameobjectExtends(mod).SetParent(Self()).ResetPos().SetLocalScale(Vector3(1));
    return *this;
}

void ModelControl::Show(const Ref<SceneObject>& parent, bool setInitValue, const Action& action) {
    if (GetActive()) return;
    Place(parent, setInitValue);
    Show();
    if (action) action();
}

ModelControl& ModelControl::Show() {
    Self()->SetActive(true);
    return *this;
}

void ModelControl::Hide(const Action& action) {
    if (isFollowDevice) return;
    if (action) action();
    Self()->SetActive(false);
}

void ModelControl::GetRewards(bool showButton) {
    const auto rewards = TakeRewards(rewardNames, Self());
    // TakeRewards has just shortened rewardNames to the usable ones, so this test has to come
    // after it: a list of unknown names also passes the task.
    if (rewardNames.empty()) return PassTask(showButton);
    for (const auto& reward : rewards) {
        reward->Show(RewardParent(*reward, Self()), true, [reward] { reward->ShowOwnTips(); });
    }
    // This class has no objName, so the target's list is searched for the scene object's name
    // instead.
    HandTargetToRewards(targetName, Self()->name, rewardNames);
    Self()->SetActive(false);
}

}  // namespace arshow
