#pragma once

#include "media/AudioSource.h"
#include "props/Locks/Explosion.h"
#include "props/Locks/KeypadLock.h"
#include "render/WorldText.h"
#include "touch/Selectable.h"

namespace arshow {

/// A bomb with a keypad. The right code defuses it; `maxErrorTime` wrong ones lose the game.
class EBomb final : public KeypadLock<WorldText> {
public:
    /// Leaves an explosion in view.
    void Hide(Action action = {}) override;

protected:
    void Awake() override;
    void Start() override;
    void OnWrongCode() override;

private:
    void EffectOnFinish();

    std::vector<Ref<Selectable>> Buttons;
    Ref<AudioSource> clickSound;
    /// Wrong codes so far.
    int inputCount = 0;
    Ref<Explosion> bombEffect;
    Ref<SceneObject> bomb;
    bool isFinish = false;
};

}  // namespace arshow
