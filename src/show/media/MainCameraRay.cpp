/*
 * Sends a ray from the main camera through each updated finger and raises the texture coordinate
 * and object it hits, but only between a touch down and a lift and once `isStart` is set.
 */
#include "show/media/MainCameraRay.h"

#include "bridge/Commander.h"
#include "physics/Physics.h"
#include "render/Camera.h"
#include "touch/Input.h"

namespace arshow {
namespace {

constexpr float kReach = 1000;

}  // namespace

void MainCameraRay::Awake() {
    isStart = !IsPlaneMode(CurrentCommand().scanMode);

    Input& input = Input::Get();
    input.fingerDown.ListenWhileEnabled(this, [this] { SetTouch(true); });
    input.fingerUpdate.ListenWhileEnabled(this, [this](const Ref<Finger>& finger) { Report(*finger); });
    input.fingerUp.ListenWhileEnabled(this, [this] {
        SetTouch(false);
        // In the plane modes this ends the placing touch, so reports begin with the next one.
        isStart = true;
    });
}

void MainCameraRay::SetTouch(bool down) {
    isTouch = down;
    touchEvent.Raise(down);
}

void MainCameraRay::Report(const Finger& finger) {
    if (!isTouch || !isStart) return;
    const Ray ray = Camera::Main()->ScreenRay(finger.position);
    if (const auto hit = Physics::Get().Raycast(ray, {.maxDistance = kReach}))
        rayHitTextureCoord.Raise(hit->textureCoord, hit->collider->Self());
}

}  // namespace arshow
