/*
 * Keeps the contents hidden until the right code has swung the lid open, then shows them and lets
 * them glide out.
 */
#include "props/Portal/AnyWhereDoorChest.h"

namespace arshow {

void AnyWhereDoorChest::Awake() {
    DialLock::Awake();
    parts = ChestParts::WithLid(*this);
}

void AnyWhereDoorChest::Start() {
    parts.rewardsParent->SetActive(false);
    ComparePassword();
}

void AnyWhereDoorChest::GetRewards(bool /*showButton*/) {
    audioSource->Play(openClip);
    parts.SwingOpen().OnComplete(this, [this] {
        parts.rewardsParent->SetActive(true);
        parts.GlideOut();
    });
}

}  // namespace arshow
