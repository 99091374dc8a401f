/*
 * Plays the sounds and the enemy's attacks for the archery game of BowController. Start() checks
 * the clips and then publishes this object through globleM, by which the bow and its arrows reach
 * it. An arrow raises attackNum and passes it to PlayAttackAnim().
 */
#include "props/AttackMonster/GlobleManager.h"

#include "props/PropSounds.h"

namespace arshow {
namespace {

constexpr int kAttacks = 3;
constexpr float kFirstAttackSeconds = 1;

}  // namespace

void GlobleManager::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("attackNum", attackNum).Add("gw", gw).Add("attackSound", attackSound);
    fields.Require("attackSource", attackSource).Require("animator", animator);
    fields.Add("isAttack1", isAttack1).Add("isAttack2", isAttack2).Add("isAttack3", isAttack3);
}

void GlobleManager::Start() {
    // Four clips are needed: index 0 for the bow and 1 to 3 for the attacks, so an attack's number
    // is also its index.
    RequireClips(*this, attackSound, kAttacks + 1, "attackSound");
    globleM = this;
}

void GlobleManager::PlayBowSound() const { attackSource->Play(attackSound.at(0)); }

void GlobleManager::PlayAttackAnim(int num) {
    if (num < 1 || num > kAttacks) return;
    SetAttacking(num, true);
    if (num == 1) PlayIdle();
    attackSource->Play(attackSound.at(num));
}

void GlobleManager::PlayIdle() {
    After(kFirstAttackSeconds, [this] { SetAttacking(1, false); });
}

void GlobleManager::SetAttacking(int num, bool on) {
    // Attacks count from 1 and the array from 0: attack 2 sets the field at index 1 and the
    // parameter "isAttack2".
    const std::array attacks{&isAttack1, &isAttack2, &isAttack3};
    *attacks.at(num - 1) = on;
    animator->SetBool(fmt::format("isAttack{}", num), on);
}

}  // namespace arshow
