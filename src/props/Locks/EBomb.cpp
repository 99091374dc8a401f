/*
 * Feeds presses on the bomb's keys to the keypad and counts wrong codes. In play mode, the one
 * that reaches `maxErrorTime` reports the loss, swaps the bomb for the explosion and goes back
 * when that has finished.
 */
#include "props/Locks/EBomb.h"

#include "bridge/Commander.h"
#include "bridge/LibraryBridge.h"
#include "props/PropSounds.h"

namespace arshow {

void EBomb::Awake() {
    bomb = Child("Model");
    Buttons = Child("Model/Buttons")->FindAllBelow<Selectable>();
    inputText = Child<WorldText>("Model/InputText");
    bombEffect = Child<Explosion>("Exp_Wave_05");
    clickSound = OwnSound(*this);
}

void EBomb::Start() {
    for (const auto& key : Buttons) {
        key->selected.Listen(this, [this, key] {
            clickSound->Play();
            PressKey(key->Name());
        });
    }
}

// Once the bomb has gone off, the call is dropped whole, `action` included.
void EBomb::Hide(Action action) {
    if (!isFinish) KeypadLock::Hide(std::move(action));
}

void EBomb::OnWrongCode() {
    // The count rises in every play mode, and only an exact match goes on: with a limit of 3, a
    // fourth wrong code does nothing here.
    if (++inputCount != maxErrorTime || CurrentPlayMode() != PlayMode::Play) return;
    LibraryBridge::UnityGameFailed();
    isFinish = true;
    bomb->SetActive(false);
    bombEffect->finished.Listen(this, [this] { EffectOnFinish(); });
    bombEffect->Self()->SetActive(true);
}

void EBomb::EffectOnFinish() { Commander::Instance()->Back(""); }

}  // namespace arshow
