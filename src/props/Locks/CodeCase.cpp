/*
 * Wires the keys on the safe's door to `PressKey()` and prepares the ending that a right code
 * plays.
 */
#include "props/Locks/CodeCase.h"

#include "props/PropSounds.h"
#include "widgets/Button.h"

namespace arshow {

void CodeCase::Awake() {
    keys = Child("Model/Door/KeyCanvas/Keys")->FindAllBelow<Button>();
    inputText = Child<Label>("Model/Door/KeyCanvas/Text");
    audioSource = OwnSound(*this);
    ending = ChestEnding(this, ChestParts::WithDoor(*this), audioSource, audioSource->clip);
}

void CodeCase::Start() {
    for (const auto& key : keys) {
        key->clicked.Listen(this, [this, key] {
            audioSource->Play();
            // The name of a key's object is its input, so renaming it in the template changes what
            // it types.
            PressKey(key->Name());
        });
    }
}

}  // namespace arshow
