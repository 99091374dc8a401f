/*
 * Carries out what happens when an object is solved. A giver first calls TakeRewards; if no name
 * survives it calls PassTask, otherwise it shows each reward under RewardParent and then calls
 * HandTargetToRewards, so that the scan target's list matches what is now visible. Both the show
 * and the stage may be absent, which these steps treat as nothing found.
 */
#include "show/Rewards.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "bridge/Commander.h"
#include "core/Text.h"
#include "show/IShowControlTarget.h"
#include "show/ScanStage.h"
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

namespace {

/// Empty when the show lacks it, or there is no show.
Ref<ObjectBasic> ShowObject(const std::string& name) {
    const auto show = ShowManager::Existing();
    return show ? show->GetObject(name) : nullptr;
}

}  // namespace

std::vector<Ref<ObjectBasic>> FindRewards(const std::vector<std::string>& names, const std::string& giver) {
    std::vector<Ref<ObjectBasic>> rewards;
    for (const std::string& name : names) {
        if (const auto reward = ShowObject(name)) {
            rewards.push_back(reward);
        } else {
            LogError(R"(The reward "{}" of "{}" is no object of the show)", Excerpt(name), giver);
        }
    }
    return rewards;
}

std::vector<Ref<ObjectBasic>> TakeRewards(std::vector<std::string>& names, const Ref<SceneObject>& giver) {
    std::vector<Ref<ObjectBasic>> rewards;
    std::vector<std::string> found, missing;
    bool namesItself = false;
    for (std::string& name : names) {
        const auto reward = ShowObject(name);
        if (!reward) {
            missing.push_back(fmt::format("\"{}\"", name));
        } else if (reward->Self() == giver) {
            // A giver kept as its own reward could be deactivated by the very grant that should
            // reveal it, so it is dropped.
            namesItself = true;
        } else {
            rewards.push_back(reward);
            found.push_back(std::move(name));
        }
    }
    if (!missing.empty())
        LogError(R"(The rewards {} of "{}" are no objects of the show)", fmt::join(missing, ", "),
                 giver->name);
    if (namesItself) LogError(R"("{}" names itself among its rewards)", giver->name);
    // Only now are the caller's names replaced; they stay in their order and match the returned
    // objects one to one.
    names = std::move(found);
    return rewards;
}

Ref<SceneObject> RewardParent(const ObjectBasic& reward, const Ref<SceneObject>& giver) {
    // With an empty parent, Placeable::Place puts a reward that follows the device under the
    // camera.
    if (reward.isFollowDevice) return nullptr;
    auto parent = giver->Parent();
    // Under the camera the reward would stand at its own pose from the viewer, which is seldom in view; it
    // belongs where the show stands.
    if (parent != Camera::Main()->Self()) return parent;
    const auto stage = ScanStage::Existing();
    return stage ? stage->ShowRoot() : nullptr;
}

void HandTargetToRewards(const std::string& targetName, const std::string& giverName,
                         const std::vector<std::string>& rewardNames) {
    const auto stage = ScanStage::Existing();
    if (targetName.empty() || !stage) return;
    const auto target = stage->GetScanTarget(targetName);
    if (!target) return;

    const auto shows = target->Get<IShowControlTarget>();
    std::vector<std::string> names = shows->GetAssetNameArray();
    const auto giver = std::ranges::find(names, giverName);
    // `at` is where the giver stood, or the end if the list lacks it. With names a, g, b, giver g
    // and rewards r, b, s, erasing g leaves `at` on b; r goes in before it, b is skipped as
    // present, and s follows r, giving a, r, s, b.
    auto at = giver == names.end() ? names.end() : names.erase(giver);
    for (const std::string& reward : rewardNames) {
        // An insertion may invalidate iterators, so `at` is renewed from its result; stepping past
        // the new name keeps the rewards in order.
        if (std::ranges::find(names, reward) == names.end()) at = std::next(names.insert(at, reward));
    }
    shows->SetAssetNameArray(std::move(names));
}

}  // namespace arshow
