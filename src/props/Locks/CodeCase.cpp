#include "props/Locks/CodeCase.h"

#include "props/OwnSound.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace arshow {

void CodeCase::Awake() {
    keys = Child("Model/Door/KeyCanvas/Keys")->FindAllBelow<Button>();
    inputText = Child<Label>("Model/Door/KeyCanvas/Text");
    clickSound = OwnSound(*this);
    ending = ChestEnding(this, ChestParts::WithDoor(*this), clickSound, clickSound->clip);
}

void CodeCase::Start() {
    for (const auto& key : keys)
        key->clicked.Listen(this, [this, key] { PressKey(key->Name(), *inputText); });
}

}  // namespace arshow
