#include "props/AttackMonster/GlobleManager.h"

#include "props/Clips.h"

namespace arshow {
namespace {

constexpr int kAttacks = 3;
constexpr float kFirstAttackSeconds = 1;

std::string ParameterOf(int attack) { return fmt::format("isAttack{}", attack); }

}  // namespace

void GlobleManager::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("attackSound", attackSound)
        .Require("attackSource", attackSource)
        .Require("animator", animator);
}

void GlobleManager::Start() {
    RequireClips(*this, attackSound, kAttacks + 1, "attackSound");
    globleM = this;
}

void GlobleManager::PlayBowSound() const { attackSource->Play(attackSound.at(0)); }

void GlobleManager::PlayAttackAnim(int num) {
    if (num < 1 || num > kAttacks) return;
    animator->SetBool(ParameterOf(num), true);
    if (num == 1) PlayIdle();
    attackSource->Play(attackSound.at(num));
}

void GlobleManager::PlayIdle() {
    After(kFirstAttackSeconds, [this] { animator->SetBool(ParameterOf(1), false); });
}

}  // namespace arshow
