#pragma once

#include "animation/StateMachine.h"
#include "media/AudioSource.h"
#include "physics/Collider.h"
#include "render/SpriteRenderer.h"
#include "show/media/PassCounter.h"

namespace arshow {

/// A sound, shown as an icon that moves while it plays. Hiding takes only the icon away: the sound plays on
/// and still counts.
class AudioControl final : public PassCounter<ObjectBasic> {
public:
    void Fields(FieldList& fields) override;

    /// Without a clip, every play ends at once.
    AudioControl& SetAudioClipUrl(Shared<AudioClip> audioClip);
    /// From the start.
    void Play();

    using ObjectBasic::Show;
    /// `action` is never called.
    void Show(Ref<SceneObject> parent, bool setInitValue, Action action = {}) override;
    void Hide(Action action = {}) override;
    bool GetActive() const override { return spriteRenderer->IsEnabled(); }

    bool isLoop = false;

protected:
    void Awake() override;
    void Update() override;

private:
    bool IsIdle() const override { return !audioPlayer->IsPlaying(); }
    void StartPlayer() override { Play(); }

    void EnableIcon(bool enabled) const;

    Ref<AudioSource> audioPlayer;
    Ref<BoxCollider> boxCollider;
    Ref<SpriteRenderer> spriteRenderer;
    Ref<StateMachine> animator;
};

}  // namespace arshow
