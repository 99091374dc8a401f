/*
 * Enters a code by turning a dial and judges it. Pressing a hole picks a digit and grabs the
 * wheel, the finger then turns it towards that digit's stop, and the digit is entered just before
 * the stop. Update judges the text when the wheel has come to rest with enough characters in it.
 * Accept and Refuse see to the outcome, and a reward that goes with a loaded sound is granted from
 * Update too.
 */
#include "props/Turning/DialTelephone.h"

#include <utility>

#include "AssetLoader/ResourcesManager.h"
#include "core/Text.h"
#include "props/PropSounds.h"
#include "touch/Input.h"
#include "widgets/Button.h"
#include "widgets/Label.h"

namespace arshow {
namespace {

/// Beyond this the finger has only slipped a little the wrong way.
constexpr float kSlipAngle = 350;
/// The turning sound starts between these angles.
constexpr float kSoundFrom = 1;
constexpr float kSoundUntil = 20;

int DigitOf(const Selectable& hole) {
    const std::string& name = hole.Name();
    // Exactly one character from 0 to 9 will do: "10" and "a" both throw, and do so while the
    // telephone awakes.
    if (name.size() != 1 || name[0] < '0' || name[0] > '9') {
        throw Error("{} is not named by a digit", hole.Self()->Description());
    }
    return name[0] - '0';
}

}  // namespace

void DialTelephone::Fields(FieldList& fields) {
    PasswordModelBasic::Fields(fields);
    fields.Add("interval", interval).Require("inputText", inputText).Require("UIPlane", UIPlane);
    fields.Require("deleteButton", deleteButton).Require("audioClips", audioClips);
}

void DialTelephone::Awake() {
    const Vector3 wheelInitRotation = Child("Model/Wheel")->LocalEulerAngles();
    wheel = SpringWheel(Child("Model/Wheel"), wheelInitRotation);
    keys = Child("Model/Wheel/Keys")->FindAllBelow<Selectable>();
    audioSources = Self()->FindAllBelow<AudioSource>();
    RequireTwoSources(*this, audioSources);
    RequireClips(*this, audioClips, kClipCount);

    for (const auto& key : keys) {
        // Each hole's digit is worked out here, once, and bound to its handler.
        key->selected.ListenWhileEnabled(this,
                                         std::bind_front(&DialTelephone::SelectHole, this, DigitOf(*key)));
    }
    Input& input = Input::Get();
    input.fingerDown.ListenWhileEnabled(this, [this](const auto& finger) { HandleFingerDown(finger); });
    input.fingerUpdate.ListenWhileEnabled(this, [this](const auto& finger) { HandleFingerUpdate(finger); });
    input.fingerUp.ListenWhileEnabled(this, [this](const auto& finger) { HandleFingerUp(finger); });
}

void DialTelephone::Start() {
    deleteButton->clicked.Listen(this, [this] { Delete(*inputText); });
    UIPlane->SetActive(false);
}

// The code is judged here rather than by the dial's tween, so that a hidden telephone grants nothing.
void DialTelephone::Update() {
    // Lets go of a wheel whose finger is gone without a lift that HandleFingerUp could act on.
    if (wheel.IsAbandoned()) Release();
    if (wheel.ComesToRest() && IsCodeComplete()) ComparePassword(inputText->text) ? Accept() : Refuse();
    // The flag is set by PlayResult's callback and cleared as it is read, so that the reward comes
    // once.
    if (std::exchange(rightSoundBegan, false)) GetRewards(true);
}

void DialTelephone::SelectHole(int digit, const Ref<Finger>& finger) {
    UIPlane->SetActive(true);
    // A wheel that is still turning back cannot be grabbed, and neither can one whose code has
    // been accepted.
    if (playCompleted || !wheel.IsAtRest()) return;
    touchNum = digit;
    // Forgets the last digit, so that the same one can be dialled twice in a row.
    saveNum = kNoDigit;
    startDrag = canBoPanPlay = true;
    boPanRotate = false;
    wheel.Grab(finger);
    // Only the hole under this finger stays enabled, until Release brings back the others.
    for (const auto& key : keys) key->SetEnabled(key->IsSelectedBy(finger));
}

void DialTelephone::HandleFingerDown(const Ref<Finger>& finger) {
    const bool canDrag = wheel.IsAtRest() || wheel.IsHeldBy(finger);
    // A new touch cuts off the last error sound, but not the sound of success.
    if (canDrag && !playCompleted) audioSources[kResultSource]->Stop();
}

void DialTelephone::HandleFingerUpdate(const Ref<Finger>& finger) {
    if (!wheel.IsHeldBy(finger) || !startDrag) return;

    float angle = wheel.FingerAngle();
    // A small slip backwards reads as nearly a full turn: 355 degrees become 0, while 340 stay.
    if (angle > kSlipAngle) angle = 0;
    // `canBoPanPlay` lets the sound start once for each grab, however often the finger crosses
    // this range.
    if (angle >= kSoundFrom && angle <= kSoundUntil && std::exchange(canBoPanPlay, false)) {
        boPanRotate = true;
        audioSources[kDialSource]->Play(audioClips[kTurnClip]);
    }

    const float stop = angleList[touchNum];
    // Going past the stop ends the turning for this grab, and the wheel stays where it was until
    // it is let go.
    startDrag = angle <= stop;
    if (!startDrag) return;
    wheel.TurnTo(angle);
    // With a stop at 100 and an interval of 10, the digit goes in from 90 degrees on. `saveNum`
    // then holds it, so that further movement in this range does not enter it again.
    if (angle >= stop - interval && std::exchange(saveNum, touchNum) != touchNum) {
        InputNum(*inputText, std::to_string(touchNum));
    }
}

void DialTelephone::HandleFingerUp(const Ref<Finger>& finger) {
    if (wheel.IsHeldBy(finger)) Release();
}

void DialTelephone::Release() {
    // The return sound needs a turn that was heard, and is left out when the code is complete and
    // about to be judged.
    if (boPanRotate && !IsCodeComplete()) audioSources[kDialSource]->Play(audioClips[kReturnClip]);
    for (const auto& key : keys) key->SetEnabled(true);
    wheel.LetGo();
}

// Counts characters rather than bytes, as the code's length does.
bool DialTelephone::IsCodeComplete() const { return DecodeUtf8(inputText->text).size() == PasswordLength(); }

void DialTelephone::Accept() {
    // Set before the sound is loaded, so that nothing more can be dialled in the meantime.
    playCompleted = true;
    // With a sound of its own, the reward waits until that sound has been loaded and started.
    if (!rightSound.empty()) return PlayResult(rightSound, [this] { rightSoundBegan = true; });
    isFollowDevice = false;
    GetRewards(false);
}

void DialTelephone::Refuse() {
    // The text is emptied at once, so the next attempt starts from nothing.
    inputText->text.clear();
    if (!errorSound.empty()) return PlayResult(errorSound);
    audioSources[kResultSource]->Play(audioClips[kErrorClip]);
}

void DialTelephone::PlayResult(const std::string& file, Action then) {
    ResourcesManager::Instance()->LoadSound(this, file,
                                            [this, then = std::move(then)](Shared<AudioClip> clip) {
                                                audioSources[kResultSource]->Play(std::move(clip));
                                                // Refuse passes no action, so there may be nothing
                                                // to call.
                                                if (then) then();
                                            });
}

}  // namespace arshow
