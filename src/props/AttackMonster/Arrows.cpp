/*
 * Puts arrows away by deactivating their objects, either on the timer set at start or when they
 * enter a fitting trigger.
 */
#include "props/AttackMonster/Arrows.h"

#include "props/AttackMonster/AttackMonster.h"
#include "props/AttackMonster/GlobleManager.h"

namespace arshow {
namespace {

constexpr float kFlightSeconds = 5;

}  // namespace

void VanishingArrow::Start() {
    After(kFlightSeconds, [this] { Self()->SetActive(false); });
}

void BowArrow::OnTriggerEnter(const Ref<Collider>& other) {
    const auto monster = other->Find<AttackMonster>();
    if (!monster) return;
    Self()->SetActive(false);
    monster->Hurt();
}

void AnimManiager::OnTriggerEnter(const Ref<Collider>& other) {
    if (other->Self()->tag != "Enemy") return;
    Self()->SetActive(false);
    const auto manager = GlobleManager::globleM;
    // The count rises before the call: from 0 the first arrow passes 1, and a fourth passes 4,
    // which PlayAttackAnim() ignores.
    manager->PlayAttackAnim(++manager->attackNum);
}

}  // namespace arshow
