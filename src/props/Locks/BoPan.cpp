/*
 * Turns a dial by one digit for a swipe while it is selected, and has the lock compare its code
 * when the turn ends. `Num` changes at the swipe, ahead of the visible turn.
 */
#include "props/Locks/BoPan.h"

#include "props/Locks/DialLock.h"

namespace arshow {
namespace {

constexpr int kDigitDegrees = 36;
constexpr float kStepSeconds = 0.2f;
/// A starting angle of 72 may read back as 71.99999, which must not count as the digit before.
constexpr float kSlackDegrees = 0.01f;

}  // namespace

void BoPan::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("touchSelectableN", touchSelectableN).Require("touchSelectableS", touchSelectableS);
    fields.Require("lockChest", lockChest);
}

void BoPan::Awake() {
    selectable = Get<Selectable>();
    targetAngle = Self()->LocalEulerAngles();
}

void BoPan::Start() {
    touchSelectableN->swiped.Listen(this, [this] { Step(-kDigitDegrees); });
    touchSelectableS->swiped.Listen(this, [this] { Step(kDigitDegrees); });
}

// With the slack, 71.99999 becomes 72.00999 and gives 72 / 36 = 2, not 1.
int BoPan::GetNum(float angle) { return int(WrapDegrees(angle + kSlackDegrees)) / kDigitDegrees; }

void BoPan::Step(float degrees) {
    if (!selectable->IsSelected()) return;
    lockChest->PlayClickAudio();
    targetAngle.y += degrees;
    Num = GetNum(targetAngle.y);

    // Steps add to `targetAngle`, not to the angle reached so far, so a swipe that interrupts a
    // turn still counts as a full 36 degrees.
    turn.Kill();
    turn = TweenLocalAngles(Self(), targetAngle, kStepSeconds);
    turn.OnComplete(lockChest, [lock = lockChest] { lock->ComparePassword(); });
}

}  // namespace arshow
