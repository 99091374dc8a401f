#pragma once

#include "props/Locks/ChestEnding.h"
#include "props/Locks/KeypadLock.h"
#include "widgets/Label.h"

namespace arshow {

class Button;

/// A safe whose door carries a keypad. Tries are unlimited.
class CodeCase final : public KeypadLock<Label> {
public:
    void GetRewards(bool showButton) override { ending.Play(showButton); }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Ref<Button>> keys;
    Ref<AudioSource> audioSource;
    ChestEnding ending;
};

}  // namespace arshow
