#pragma once

#include "media/AudioSource.h"
#include "props/Locks/ChestParts.h"
#include "show/ObjectBasic.h"

namespace arshow {

/// How a prop that holds its rewards hands them out: they appear inside it, it swings open, they glide out as
/// one new show object, and the prop goes. Without rewards it passes the task instead. A member of that prop.
class ChestEnding {
public:
    ChestEnding() = default;
    ChestEnding(Ref<ObjectBasic> prop, ChestParts parts, Ref<AudioSource> audioSource,
                Shared<AudioClip> openClip);

    /// Only the first call does anything.
    void Play(bool showButton);

private:
    using Rewards = std::vector<Ref<ObjectBasic>>;

    void PackRewards(const Rewards& rewards);
    void SetUpHolder(const Rewards& rewards);
    void RegisterHolder(const Rewards& rewards);
    void ReleaseRewards();

    Ref<ObjectBasic> prop;
    ChestParts parts;
    Ref<AudioSource> audioSource;
    Shared<AudioClip> openClip;
    bool isOpen = false;
    /// The show object that the rewards have become.
    Ref<ObjectBasic> holder;
    /// The names under which the show knows the rewards now.
    std::vector<std::string> registeredNames;
};

}  // namespace arshow
