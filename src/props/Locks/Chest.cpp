/*
 * Builds the ending from the chest's lid and its own sound, so `GetRewards()` relies on `Awake()`.
 */
#include "props/Locks/Chest.h"

#include "props/PropSounds.h"

namespace arshow {

void Chest::Awake() {
    NormalModelBasic::Awake();
    const auto audioSource = OwnSound(*this);
    ending = ChestEnding(this, ChestParts::WithLid(*this), audioSource, audioSource->clip);
}

}  // namespace arshow
