/*
 * Turns a part by the angle that a finger sweeps around it on the screen, and springs it back.
 * Grab() fixes the starting direction and the axis that FingerAngle() and TurnTo() work from.
 * After LetGo() the owner has to keep asking ComesToRest(), since that call is what ends the
 * return.
 */
#include "props/Turning/SpringWheel.h"

#include <utility>

#include "render/Camera.h"

namespace arshow {
namespace {

constexpr float kReturnSecondsPerDegree = 0.001f;

}  // namespace

void SpringWheel::Grab(const Ref<Finger>& holder) {
    stage = Stage::Held;
    finger = holder;
    start = ToFinger();
    const Vector3 toViewer = Camera::Main()->Self()->Position() - part->Position();
    axis = glm::dot(part->Forward(), toViewer) > 0 ? kForward : -kForward;
}

Vector2 SpringWheel::ToFinger() const {
    return finger->position - Vector2(Camera::Main()->WorldToScreen(part->Position()));
}

float SpringWheel::FingerAngle() const {
    const Vector2 end = ToFinger();
    // From 90 degrees to 0 is a quarter turn clockwise and gives 90; one degree the other way
    // wraps to 359.
    return WrapDegrees(DirectionDegrees(start) - DirectionDegrees(end));
}

void SpringWheel::TurnTo(float degrees) {
    angle = degrees;
    part->SetLocalRotation(rest * AngleAxis(angle, axis));
}

void SpringWheel::LetGo() {
    stage = Stage::Returning;
    const float from = std::exchange(angle, 0);
    const auto show = [part = part, rest = rest, axis = axis](float degrees) {
        part->SetLocalRotation(rest * AngleAxis(degrees, axis));
    };
    // A turn of 300 degrees takes 0.3 seconds to return.
    spring = TweenValue(
        part, [from] { return from; }, show, 0.0f, from * kReturnSecondsPerDegree);
    spring.SetEase(Ease::Linear);
}

bool SpringWheel::ComesToRest() {
    if (stage != Stage::Returning || spring.IsActive()) return false;
    stage = Stage::AtRest;
    return true;
}

}  // namespace arshow
