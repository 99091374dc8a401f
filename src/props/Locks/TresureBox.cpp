/*
 * Prepares the ending, then compares the code once at the start, when untouched dials count as
 * zeros.
 */
#include "props/Locks/TresureBox.h"

#include "show/behaviours/SelectByFingerControl.h"

namespace arshow {

void TresureBox::Awake() {
    DialLock::Awake();
    ending = ChestEnding(this, ChestParts::WithLid(*this), audioSource, openClip);
}

void TresureBox::Start() {
    SelectByFingerControl::Instance()->SetSelectOne();
    ComparePassword();
}

}  // namespace arshow
