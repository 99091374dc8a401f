/*
 * Turns a record and plays its music, and in play mode grants rewards once the music is over.
 * CDPlay() starts the tween, the sound and the count of seconds in `played`. Update() advances
 * that count and clears it at the end, so OnEnable() then finds nothing to resume.
 */
#include "props/Turning/Gramophone.h"

#include "bridge/Commander.h"
#include "props/PropSounds.h"
#include "scene/World.h"

namespace arshow {

void Gramophone::Fields(FieldList& fields) {
    SimpleModelBasic::Fields(fields);
    fields.Require("cd", cd);
}

void Gramophone::Awake() {
    SimpleModelBasic::Awake();
    audioSource = OwnSound(*this);
}

void Gramophone::CDPlay() {
    if (!IsLive()) return;
    // The record's rotation in the template sets its pace: each step is as long as the way from there.
    tween = TweenLocalAngles(cd, {0, 1, 0}, 0.1f).SetLoops(kForever, LoopType::Incremental);
    audioSource->Play();
    played = 0;
}

void Gramophone::OnEnable() {
    SimpleModelBasic::OnEnable();
    if (!played) return;
    tween.Play();
    // The sound is set back to the counted second, so that music and count agree again.
    audioSource->Seek(*played);
    audioSource->Play();
}

void Gramophone::Update() {
    SimpleModelBasic::Update();
    if (!played) return;
    *played += Time::Delta();
    if (*played < audioSource->clip->Length()) return;
    played.reset();
    tween.Kill();
    if (CurrentPlayMode() == PlayMode::Play) GetRewards(false);
}

void Gramophone::OnDisable() {
    SimpleModelBasic::OnDisable();
    tween.Pause();
}

}  // namespace arshow
