#pragma once

#include "animation/StateMachine.h"
#include "media/AudioSource.h"
#include "show/ModelBasic.h"

namespace arshow {

/// A monster that three arrows beat. Its state machine follows the parameter "AttackCount": 1 to 3 start the
/// hurt animations, and 0 leads back to idling. It grants its rewards when the third has played to its end.
class AttackMonster final : public SimpleModelBasic {
public:
    void Fields(FieldList& fields) override;

    /// One hit.
    void Hurt();

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Routine StopHurt();
    void Recover() const;

    Ref<StateMachine> m_Animator;
    /// The hits taken.
    int m_AttackIndex = 0;
    Ref<AudioSource> m_AudioSource;
    /// One for each hit.
    std::vector<Shared<AudioClip>> m_AudioClips;
    /// The last of them has been started.
    bool m_AudioClipPlayCompelted = false;
};

}  // namespace arshow
