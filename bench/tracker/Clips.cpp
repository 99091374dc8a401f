#include "tracker/Clips.h"

#include <numbers>

namespace arshow::bench {
namespace {

using studio::Camera;

float Wave(float frame, float period, float phase) {
    return std::sin(2 * std::numbers::pi_v<float> * frame / period + phase);
}

/// From 0 at the first frame to 1 a little before the last, without a jolt.
float Progress(float frame) { return glm::smoothstep(0.0f, kClipFrames - 8.0f, frame); }

Vector2 Drift(float frame, int take) {
    const Vector2 tremor(Wave(frame, 5.3f, take), Wave(frame, 4.1f, 2 * take));
    return Vector2(0.08f * Wave(frame, 70, take), 0.05f * Wave(frame, 53, 3 * take)) + 0.002f * tremor;
}

Vector3 Sway(float frame, int take) {
    return {12 * Wave(frame, 83, 2 * take), 15 * Wave(frame, 67, 5 * take), 10 * Wave(frame, 97, take)};
}

Pose Handheld(const Camera& camera, float frame, int take) {
    return camera.Facing(0.5f + 0.05f * Wave(frame, 90, take), Drift(frame, take), Sway(frame, take));
}

Pose Tilting(const Camera& camera, float frame, int take) {
    Pose pose = camera.Facing(0.5f, 0.3f * Drift(frame, take));
    pose.rotation = AngleAxis(65 * Progress(frame), {std::cos(0.8f * take), std::sin(0.8f * take), 0});
    return pose;
}

Pose Shrinking(const Camera& camera, float frame, int take) {
    return camera.Facing(0.6f * std::pow(0.15f / 0.6f, Progress(frame)), Drift(frame, take),
                         Sway(frame, take));
}

/// Up to 45 pixels a frame.
Pose Fast(const Camera& camera, float frame, int take) {
    const Vector2 offset(0.22f * Wave(frame, 22, 0), 0.1f * Wave(frame, 17, take));
    return camera.Facing(0.45f, offset * glm::smoothstep(0.0f, 8.0f, frame), Sway(2 * frame, take));
}

Pose Still(const Camera& camera, float, int take) {
    return camera.Facing(0.5f, Drift(0, take), take % 2 ? Sway(0, take) : Vector3());
}

const Condition kConditions[] = {
    {"handheld drift", Handheld},
    {"tilt to 65 degrees", Tilting},
    {"shrinking to 15 %", Shrinking},
    {.name = "fast with blur", .path = Fast, .shutter = 0.5f},
    {.name = "40 % covered", .path = Handheld, .covered = 0.4f},
    {.name = "dim and noisy", .path = Handheld, .lighting = {.gain = 0.25f, .noise = 5}},
    {"still", Still, Subject::Still},
    {"another picture", Handheld, Subject::Absent}};

}  // namespace

studio::Print Condition::PrintAt(const cv::Mat1b& picture, const Camera& camera, int frame, int take) const {
    studio::Print print{
        .picture = picture, .pose = path(camera, frame, take), .covered = take % 2 ? covered : -covered};
    if (shutter > 0)
        print.sweep = {path(camera, frame - shutter / 2, take), path(camera, frame + shutter / 2, take)};
    return print;
}

std::span<const Condition> Conditions() { return kConditions; }

}  // namespace arshow::bench
