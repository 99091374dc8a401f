/*
 * Lets one finger wind a crank and starts the gramophone when it is nearly round. The finger
 * handlers grab the wheel, turn it and let it spring back. Update() covers what they miss: a
 * finger lost while holding, and the end of the spring.
 */
#include "props/Turning/GramophoneHandle.h"

#include "props/PropSounds.h"
#include "touch/Input.h"

namespace arshow {
namespace {

// A turn is counted down: these are degrees that are left of the full circle.
constexpr float kFirstAngle = 359;
/// Up to here the finger has only slipped a little the wrong way.
constexpr float kSlipAngle = 2;
/// The crank goes no further.
constexpr float kLastAngle = 20;
/// Between these it is wound.
constexpr float kWoundFrom = 25;
constexpr float kWoundUntil = 10;

}  // namespace

void GramophoneHandle::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("arrowMesh", arrowMesh).Add("onDragColor", onDragColor).Add("endDragColor", endDragColor);
    fields.Require("gramophone", gramophone);
}

void GramophoneHandle::Awake() {
    audioSource = OwnSound(*this);
    selectable = Get<Selectable>();
    arrowMaterial = arrowMesh->OwnMaterial();
    arrowMaterial->color = endDragColor;
    const Vector3 initRotation = Self()->LocalEulerAngles();
    crank = SpringWheel(Self(), initRotation);

    Input& input = Input::Get();
    input.fingerDown.ListenWhileEnabled(this, [this](const auto& finger) { HandleFingerDown(finger); });
    input.fingerUpdate.ListenWhileEnabled(this, [this](const auto& finger) { HandleFingerUpdate(finger); });
    input.fingerUp.ListenWhileEnabled(this, [this](const auto& finger) { HandleFingerUp(finger); });
}

void GramophoneHandle::Update() {
    if (crank.IsAbandoned() && !playCompleted) Release();
    // The answer is not needed, but this call takes the wheel from returning to rest; without it
    // no second grab would succeed.
    crank.ComesToRest();
}

void GramophoneHandle::HandleFingerDown(const Ref<Finger>& finger) {
    if (!crank.IsAtRest() || !selectable->IsSelectedBy(finger)) return;
    crank.Grab(finger);
    startDrag = true;
    arrowMaterial->color = onDragColor;
}

void GramophoneHandle::HandleFingerUpdate(const Ref<Finger>& finger) {
    if (!startDrag || !crank.IsHeldBy(finger)) return;
    float angle = 360 - crank.FingerAngle();
    // A finger at its start reads 360 left, and one that slipped back a degree reads 1. Both
    // become 359, so the crank stands at 1 degree instead of jumping to the end.
    if (angle <= kSlipAngle || angle > kFirstAngle) angle = kFirstAngle;

    if (angle >= kLastAngle) {
        if (!audioSource->IsPlaying()) audioSource->Play();
        crank.TurnTo(360 - angle);
    } else {
        audioSource->Pause();
        startDrag = false;
    }
    // A fast finger can skip the band from 25 to 20, so less than 20 still counts, but 5 left, as
    // after slipping back 5 degrees, does not.
    if (angle <= kWoundFrom && angle > kWoundUntil) FinishWinding();
}

void GramophoneHandle::HandleFingerUp(const Ref<Finger>& finger) {
    if (crank.IsHeldBy(finger) && !playCompleted) Release();
}

// LetGo() is not called and playCompleted bars Release(), so the wheel stays held where it was
// turned and takes no further finger.
void GramophoneHandle::FinishWinding() {
    arrowMesh->Self()->SetActive(false);
    startDrag = false;
    playCompleted = true;
    audioSource->Stop();
    gramophone->CDPlay();
}

void GramophoneHandle::Release() {
    arrowMaterial->color = endDragColor;
    audioSource->Pause();
    crank.LetGo();
}

}  // namespace arshow
