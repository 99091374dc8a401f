#include "show/Rewards.h"

#include "bridge/Commander.h"
#include "core/Text.h"
#include "scanning/IShowControlTarget.h"
#include "scanning/ScanManagerBasic.h"
#include "show/ShowManager.h"
#include "ui/UIControlBasic.h"

namespace arshow {

void PassTask(bool showButton) {
    if (showButton) {
        UIControlBasic::Instance()->ShowGoodGameButton();
    } else {
        Commander::Instance()->Back("Good");
    }
}

std::vector<Ref<ObjectBasic>> FindRewards(const std::vector<std::string>& names, const std::string& giver) {
    std::vector<Ref<ObjectBasic>> rewards;
    for (const std::string& name : names) {
        if (const auto reward = ShowManager::Instance()->GetObject(name)) {
            rewards.push_back(reward);
        } else {
            LogError(R"(The reward "{}" of "{}" is no object of the show)", Excerpt(name), giver);
        }
    }
    return rewards;
}

void HandTargetToRewards(const std::string& targetName, const std::vector<std::string>& rewardNames) {
    if (targetName.empty()) return;
    if (const auto target = ScanManagerBasic::Instance()->GetScanTarget(targetName)) {
        target->Get<IShowControlTarget>()->SetAssetNameArray(rewardNames);
    }
}

}  // namespace arshow
