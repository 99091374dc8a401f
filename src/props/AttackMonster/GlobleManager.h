#pragma once

#include "animation/StateMachine.h"
#include "media/AudioSource.h"

namespace arshow {

/// Counts the arrows that reach an enemy, and answers the first three with the enemy's attacks: it sets the
/// bool parameters "isAttack1" to "isAttack3" of its state machine.
class GlobleManager final : public Component {
public:
    void Fields(FieldList& fields) override;

    void PlayBowSound() const;
    /// Does nothing unless `num` is 1, 2 or 3.
    void PlayAttackAnim(int num);

    /// The one that started last.
    static inline Ref<GlobleManager> globleM;
    int attackNum = 0;

protected:
    void Start() override;

private:
    /// Ends the first attack after a second. The other two last.
    void PlayIdle();
    /// Sets the parameter of an attack, and the field of its name.
    void SetAttacking(int num, bool on);

    /// The bow's shot, then the three attacks.
    std::vector<Shared<AudioClip>> attackSound;
    Ref<AudioSource> attackSource;
    Ref<StateMachine> animator;
    /// A template may set it, to no effect.
    Ref<SceneObject> gw;
    bool isAttack1 = false;
    bool isAttack2 = false;
    bool isAttack3 = false;
};

}  // namespace arshow
