/*
 * Rubs holes into a private RGBA copy of a picture and measures how much of it is gone. SetTexture
 * counts the visible texels, each hit that MainCameraRay reports on this object clears a disc and
 * adds to `colorA`, and the lift of a finger compares the two counts. At `finishRate` percent the
 * material fades out, and then finishEvent is raised and the object hidden.
 */
#include "show/media/TouchClearTexture.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "animation/Tween.h"
#include "core/Error.h"
#include "show/media/MainCameraRay.h"

namespace arshow {
namespace {

constexpr float kFadeSeconds = 1;
enum Sound { kScratching, kFinishing, kSoundCount };

int CountVisible(const Picture& rgba) {
    int count = 0;
    // Alpha is every fourth byte from index 3, which holds only for the Rgba format that
    // SetTexture converts to.
    for (std::size_t alpha = 3; alpha < rgba.pixels.size(); alpha += 4) count += rgba.pixels[alpha] != 0;
    return count;
}

}  // namespace

void TouchClearTexture::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("brushSize", brushSize).Add("clearFinished", clearFinished).Add("audioClips", audioClips);
}

void TouchClearTexture::Awake() {
    meshRender = Get<MeshRenderer>();
    audioSource = Self()->FindAbove<AudioSource>();
    if (!audioSource || audioClips.size() < kSoundCount) {
        throw Error("The mask {} needs an AudioSource above it and two audioClips", Self()->Path());
    }
    audioSource->clip = audioClips[kScratching];

    mainCameraRay = Camera::Main()->GetOrAdd<MainCameraRay>();
    // Each card hears only the fingers that rub it, and measures itself only when one of those lifts.
    mainCameraRay->touchEvent.ListenWhileEnabled(this, [this](bool down) {
        if (!down && std::exchange(rubbed, false) && IsScratchable()) ClearStop(down);
    });
    mainCameraRay->rayHitTextureCoord.ListenWhileEnabled(
        this, [this](Vector2 point, const Ref<SceneObject>& surface) {
            if (surface != Self() || !IsScratchable()) return;
            rubbed = true;
            CheckPoint(point);
        });
}

void TouchClearTexture::SetTexture(const Shared<PictureTexture>& picture) {
    texture = picture ? Make<PictureTexture>(picture->Pixels().Converted(PixelFormat::Rgba),
                                             PictureTexture::Mipmaps::Off)
                      : nullptr;
    maxColorA = texture ? CountVisible(texture->Pixels()) : 0;
    colorA = 0;
    // With nothing to rub away, the scratch is over before it has begun.
    clearFinished = maxColorA == 0;
    if (clearFinished) return Hide();

    textureWidth = static_cast<float>(texture->Width());
    textureHeight = static_cast<float>(texture->Height());
    meshRender->OwnMaterial()->texture = texture;
    // A 512 by 1024 picture gets a radius of 64, which replaces the field's value.
    brushSize = std::min(texture->Width(), texture->Height()) / 8;
}

void TouchClearTexture::CheckPoint(Vector2 point) {
    if (!audioSource->IsPlaying()) audioSource->Play();
    // Negated as a whole, so that NaN lies outside too.
    if (!(point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1)) return;

    // The disc's centre is off the touched texel by the coordinate itself, which is less than one texel.
    const Size touched(point * Vector2(textureWidth, textureHeight));
    for (int row = -brushSize; row < brushSize; ++row) {
        const double rise = static_cast<double>(row) - point.y;
        const double squared = static_cast<double>(brushSize) * brushSize - rise * rise;
        // With a radius of 64 and point.y at 0.5, row -64 has a rise of -64.5 and misses the disc;
        // its square root would be NaN.
        if (squared < 0) continue;
        const double half = std::sqrt(squared);
        const int from = static_cast<int>(std::ceil(point.x - half));
        // At row 0 with both coordinates 0.5, `half` is just under 64, so `from` is -63 and `to`
        // is cut from 65 to 64.
        const int to = std::min(static_cast<int>(std::floor(point.x + half)) + 1, brushSize);
        colorA += texture->ClearAlpha(touched.y + row, touched.x + from, touched.x + to);
    }
}

void TouchClearTexture::ClearStop(bool fingerDown) {
    if (fingerDown) return;
    audioSource->Stop();
    CompareRate();
}

void TouchClearTexture::CompareRate() {
    if (maxColorA == 0) return;
    const double percent = static_cast<float>(colorA) / static_cast<float>(maxColorA) * 100;
    // Rounds to two decimals before comparing: 69.996 becomes 70 and finishes the mask.
    clearRate = std::nearbyint(percent * 100) / 100;
    if (clearRate < finishRate) return;

    // Set before the fade, so that IsScratchable refuses further rubbing and no second fade starts
    // during it.
    clearFinished = true;
    TweenMaterialAlpha(this, meshRender->OwnMaterial(), 0, kFadeSeconds).OnComplete(this, [this] {
        finishEvent.Raise();
        Hide();
    });
    audioSource->Play(audioClips[kFinishing]);
}

}  // namespace arshow
