/*
 * Turns arrow hits into hurt animations and, in the end, rewards. Hurt() counts a hit, passes the
 * count to the state machine and starts StopHurt(), which sets the parameter back to 0 after a
 * short wait. Once the third hit is in, Recover() leaves the parameter alone, and Update() follows
 * the beaten clip to time the last sound and the rewards.
 */
#include "props/AttackMonster/AttackMonster.h"

#include <utility>

#include "props/PropSounds.h"

namespace arshow {
namespace {

constexpr int kHitsToBeat = 3;
constexpr std::string_view kAttackCount = "AttackCount";
constexpr std::string_view kBeatenClip = "被攻击3";
constexpr float kHurtSeconds = 0.5f;
/// The share of the last animation after which its sound starts.
constexpr float kLastCryAt = 0.4f;

}  // namespace

void AttackMonster::Fields(FieldList& fields) {
    SimpleModelBasic::Fields(fields);
    fields.Add("m_AudioClips", m_AudioClips);
}

void AttackMonster::Awake() {
    m_Animator = Get<StateMachine>();
    m_AudioSource = Get<AudioSource>();
    RequireClips(*this, m_AudioClips, kHitsToBeat, "m_AudioClips");
}

void AttackMonster::OnEnable() {
    // Hiding it ends StopHurt() early.
    Recover();
}

void AttackMonster::Hurt() {
    // Hits after the third change nothing, which also keeps the index into m_AudioClips within
    // range.
    if (!IsLive() || m_AttackIndex >= kHitsToBeat) return;
    m_Animator->SetInt(kAttackCount, ++m_AttackIndex);
    m_AudioSource->Stop();
    // The first two hits play clips 0 and 1 at once. Clip 2 waits for Update().
    if (m_AttackIndex < kHitsToBeat) m_AudioSource->Play(m_AudioClips[m_AttackIndex - 1]);
    Run(StopHurt());
}

Routine AttackMonster::StopHurt() {
    co_await Seconds(kHurtSeconds);
    Recover();
}

void AttackMonster::Recover() const {
    if (m_AttackIndex < kHitsToBeat) m_Animator->SetInt(kAttackCount, 0);
}

void AttackMonster::Update() {
    const auto clip = m_Animator->CurrentClip();
    if (!clip || clip->name != kBeatenClip) return;
    const float played = m_Animator->NormalizedTime();
    // The flag is exchanged only after the time test has passed, so the sound starts once and not
    // again on later frames.
    if (played >= kLastCryAt && !std::exchange(m_AudioClipPlayCompelted, true)) {
        m_AudioSource->Play(m_AudioClips[kHitsToBeat - 1]);
    }
    if (played >= 1) GetRewards(false);
}

}  // namespace arshow
