/*
 * Checks a code one token at a time and wins once it is whole. Compare judges each token, flashes
 * the ring, plays a sound and sends the slider to the number of characters that are right so far.
 * The win is only marked as due there, and Update carries it out when the slider has stopped
 * moving.
 */
#include "props/Tower/Tower.h"

#include "core/Text.h"
#include "device/Device.h"
#include "props/PropSounds.h"
#include "show/behaviours/Turners.h"

namespace arshow {
namespace {

constexpr float kFlashSeconds = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kBrightenSeconds = 1;

}  // namespace

void Tower::Fields(FieldList& fields) {
    PasswordModelBasic::Fields(fields);
    fields.Require("audioClips", audioClips).Require("numPan", numPan).Require("slider", slider);
    fields.Add("rightColor", rightColor).Add("wrongColor", wrongColor).Require("round", round);
    fields.Require("winSpotLight", winSpotLight).Add("winLightValue", winLightValue);
}

void Tower::Awake() {
    audioSource = Get<AudioSource>();
    RequireClips(*this, audioClips, kClipCount);
    modelRotates = Self()->FindAllBelow<ModelRotate>();
    // The ring's resting colour, taken before any flash can change it.
    roundColor = round->color;
}

// One step of the slider is one character of the code.
void Tower::Start() { slider->maxValue = static_cast<float>(PasswordLength()); }

// The win comes from here rather than from the slider's tween, so that a hidden tower grants nothing.
void Tower::Update() {
    if (isWinDue && !slide.IsActive()) Win();
}

void Tower::Compare(const std::string& s) {
    // Once the code is complete, further tokens are ignored while the win waits for the slider.
    if (!IsLive() || index >= PasswordLength()) return;
    // Both sides are decoded, so that a character of several bytes counts as one. With the code
    // "314" and `index` at 1, only "1" is right.
    const bool right = DecodeUtf8(s) == DecodeUtf8(password.value()).substr(index, 1);
    Flash(right ? rightColor : wrongColor);
    audioSource->Play(audioClips[right ? kRightClip : kWrongClip]);
    // `index` and `inputValue` move together: after "3" and "1" they are 2 and "31", and a wrong
    // token sets them to 0 and empty.
    index = right ? index + 1 : 0;
    inputValue = right ? inputValue + s : "";
    isWinDue = ComparePassword(inputValue);

    // The old slide has to end first, or two tweens would pull at the same slider.
    slide.Kill();
    const auto get = [slider = slider] { return slider->CurrentValue(); };
    const auto set = [slider = slider](float value) { slider->SetValue(value); };
    slide = TweenValue(slider, get, set, static_cast<float>(index), kSlideSeconds);
}

void Tower::ClickSoundPlay() {
    if (IsLive() && audioSource->clip == audioClips[kWinClip]) audioSource->Play(audioClips[kClickClip]);
}

void Tower::Flash(Color color) {
    // A flash returns to the colour it found, which must not be that of an earlier one.
    flash.Kill();
    round->color = roundColor;
    // Two loops of a yoyo go to the colour and back, 0.2 seconds each way.
    flash = TweenField(round, &Image::color, color, kFlashSeconds).SetLoops(2, LoopType::Yoyo);
}

void Tower::Win() {
    // Cleared first, so that the win happens once for each completed code.
    isWinDue = false;
    for (const auto& part : modelRotates) part->SetEnabled(true);
    Device::Get().Vibrate();
    audioSource->Play(audioClips[kWinClip]);
    TweenField(winSpotLight, &Light::intensity, winLightValue, kBrightenSeconds);
    numPan->SetActive(false);
    slider->Self()->SetActive(false);
    GetRewards(true);
}

}  // namespace arshow
