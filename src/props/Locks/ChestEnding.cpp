#include "props/Locks/ChestEnding.h"

#include <utility>

#include "bridge/Commander.h"
#include "show/Rewards.h"
#include "show/ShowManager.h"

namespace arshow {

ChestEnding::ChestEnding(Ref<ObjectBasic> prop, ChestParts parts, Ref<AudioSource> audioSource,
                         Shared<AudioClip> openClip)
    : prop(std::move(prop)),
      parts(std::move(parts)),
      audioSource(std::move(audioSource)),
      openClip(std::move(openClip)) {}

void ChestEnding::Play(bool showButton) {
    if (std::exchange(isOpen, true)) return;
    if (const Rewards rewards = TakeRewards(prop->rewardNames, prop->Self()); !rewards.empty())
        PackRewards(rewards);

    audioSource->Play(openClip);
    parts.SwingOpen().OnComplete(prop, [this, showButton] {
        parts.GlideOut().OnComplete(prop, [this, showButton] {
            if (holder) ReleaseRewards();
            if (prop->rewardNames.empty()) PassTask(showButton);
            prop->Self()->SetActive(false);
        });
    });
}

void ChestEnding::PackRewards(const Rewards& rewards) {
    for (const auto& reward : rewards) {
        if (reward->targetName.empty()) reward->SetTargetName(prop->targetName);
        reward->Show(parts.rewardsParent, true);
    }
    holder = parts.rewardsParent->Find<ObjectBasic>();
    if (!holder) SetUpHolder(rewards);

    if (CurrentPlayMode() == PlayMode::Collect) {
        // An operator uploads what is registered, so each reward stays there under its own name.
        for (const auto& reward : rewards) registeredNames.push_back(reward->objName);
    } else {
        RegisterHolder(rewards);
    }
}

void ChestEnding::SetUpHolder(const Rewards& rewards) {
    holder = parts.rewardsParent->Add<ObjectBasic>();
    holder->initScale = prop->Self()->LocalScale();
    holder->isFollowDevice = prop->isFollowDevice;
    if (prop->isFollowDevice) {
        holder->initPos = prop->initPos;
        holder->SetInitLocalEulerAngles();
    } else {
        // In the frame of the prop's parent, where a plane put the show, which the holder is about to join.
        const auto frame = prop->Self()->Parent();
        holder->initPos = frame->PointToLocal(parts.rewardTarget->Position());
        holder->Self()->SetRotation(frame->Rotation() * FromEuler(holder->initRotation));
    }

    holder->tips = "";
    for (const auto& reward : rewards) {
        if (holder->tips == "") holder->tips = reward->tips;
    }
}

void ChestEnding::RegisterHolder(const Rewards& rewards) {
    const auto show = ShowManager::Instance();
    std::string combinedName;
    for (const auto& reward : rewards) {
        combinedName += reward->objName;
        show->RemoveObj(reward->objName);
    }
    holder->objName = combinedName;
    // A name that is taken is an error, but no reason to keep the chest shut.
    Guarded([&] {
        show->AddObj(combinedName, holder);
        registeredNames = {combinedName};
    });
}

void ChestEnding::ReleaseRewards() {
    holder->SetParent(prop->Self()->Parent());
    holder->ShowOwnTips();

    // A prop that came out of another chest is shown through that chest's holder, which now has these rewards
    // too.
    const auto show = ShowManager::Existing();
    if (!show || show->GetObject(prop->objName) != prop) return;

    // Until now the target has shown and hidden the prop, with the rewards in it. It may be lost at this
    // moment.
    HandTargetToRewards(prop->targetName, prop->objName, registeredNames);
    if (prop->GetActive()) return;
    for (const auto& object : FindRewards(registeredNames, prop->Name())) object->Hide();
}

}  // namespace arshow
