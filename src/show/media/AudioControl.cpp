/*
 * Plays a sound behind a tappable, animated icon and counts its finished passes. Update notices
 * that the sound has stopped, then restarts it or ends the playing, and counts the pass.
 */
#include "show/media/AudioControl.h"

namespace arshow {

void AudioControl::Fields(FieldList& fields) {
    PassCounter::Fields(fields);
    fields.Add("isLoop", isLoop);
}

void AudioControl::Awake() {
    audioPlayer = Get<AudioSource>();
    boxCollider = Get<BoxCollider>();
    spriteRenderer = Get<SpriteRenderer>();
    animator = Get<StateMachine>();
    // The animation stands still until Play sets its speed to 1.
    animator->speed = 0;
    // Looping is done here, so that every pass counts.
    audioPlayer->loop = false;
    ListenForTaps();
}

AudioControl& AudioControl::SetAudioClipUrl(Shared<AudioClip> audioClip) {
    audioPlayer->clip = std::move(audioClip);
    return *this;
}

void AudioControl::Play() {
    audioPlayer->Play();
    animator->speed = 1;
}

void AudioControl::Update() {
    if (!canPlay || audioPlayer->IsPlaying()) return;
    if (isLoop) {
        Play();
    } else {
        animator->speed = 0;
        // Without this the next Update would find the sound still stopped and count the same pass
        // again.
        canPlay = false;
    }
    CountPass();
}

void AudioControl::Show(Ref<SceneObject> parent, bool setInitValue, Action) {
    if (GetActive()) return;
    Place(parent, setInitValue);
    Self()->SetActive(true);
    EnableIcon(true);
    if (autoPlay && IsIdle()) BeginPlay();
    if (canPass) ShowPassTips();
}

void AudioControl::Hide(Action action) {
    // An object that follows the device stays shown, and the action is not run either.
    if (isFollowDevice) return;
    if (action) action();
    // Only the picture and the collider go off here; the object is not deactivated.
    EnableIcon(false);
    UIControlBasic::Instance()->HideTips();
}

void AudioControl::EnableIcon(bool enabled) const {
    spriteRenderer->SetEnabled(enabled);
    boxCollider->SetEnabled(enabled);
}

}  // namespace arshow
