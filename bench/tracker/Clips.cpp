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

/// A hand that trembles as it walks turns the camera back and forth, by up to about 20 pixels a frame.
Pose Shaken(const Camera& camera, float frame, int take) {
    const Pose pose = Handheld(camera, frame, take);
    const Vector3 tremor(Wave(frame, 3.7f, take), Wave(frame, 2.9f, 2 * take),
                         0.5f * Wave(frame, 4.3f, take));
    const Quaternion turn = FromEuler(1.2f * tremor);
    return {turn * pose.position, glm::normalize(turn * pose.rotation)};
}

/// Down to about 50 pixels across.
Pose Dwindling(const Camera& camera, float frame, int take) {
    const float width = 50.0f / kClipSize.x;
    return camera.Facing(0.6f * std::pow(width / 0.6f, Progress(frame)), Drift(frame, take),
                         Sway(frame, take));
}

Pose SteeplyTilting(const Camera& camera, float frame, int take) {
    Pose pose = camera.Facing(0.5f, 0.3f * Drift(frame, take));
    pose.rotation = AngleAxis(80 * Progress(frame), {std::cos(0.8f * take), std::sin(0.8f * take), 0});
    return pose;
}

/// Until only a quarter of the print is in view, out of each side in turn.
Pose Leaving(const Camera& camera, float frame, int take) {
    constexpr float kWidth = 0.5f;
    const float height = kWidth * kClipSize.y / kClipSize.x;  // All the pictures are 4:3, as the view is.
    const Vector2 out[] = {
        {0.5f + kWidth / 4, 0}, {-0.5f - kWidth / 4, 0}, {0, 0.375f + height / 4}, {0, -0.375f - height / 4}};
    return camera.Facing(kWidth, out[take % 4] * Progress(frame) + 0.3f * Drift(frame, take),
                         0.3f * Sway(frame, take));
}

/// Into a corner of the view, until only a corner of the print is left there, from a quarter of it to a
/// sixth.
Pose Cornered(const Camera& camera, float frame, int take) {
    constexpr float kWidth = 0.5f;
    const float height = kWidth * kClipSize.y / kClipSize.x;
    const Vector2 corner(take % 2 ? 1 : -1, take / 2 % 2 ? 1 : -1);
    const float out = 0.05f + 0.05f * Wave(frame, 23, take);  // Of the print's size, past the view's edges.
    const Vector2 offset = corner * Vector2(0.5f + kWidth * out, 0.375f + height * out);
    return camera.Facing(kWidth, offset * Progress(frame) + 0.3f * Drift(frame, take),
                         0.3f * Sway(frame, take));
}

/// Automatic exposure drifts with the scene and jumps by about half a stop now and then.
studio::Lighting Exposing(studio::Lighting lighting, float frame, int take) {
    constexpr int kJumpEvery = 15;
    const bool jumped = (static_cast<int>(frame) + 4 * take) / kJumpEvery % 2 != 0;
    lighting.gain *= (1 + 0.3f * Wave(frame, 40, take)) * (jumped ? 1.6f : 1.0f) * 0.8f;
    return lighting;
}

/// A lamp's reflection that wanders over the print.
studio::Lighting Glaring(studio::Lighting lighting, float frame, int take) {
    lighting.glare = {.at = {0.5f + 0.15f * Wave(frame, 50, take), 0.45f + 0.1f * Wave(frame, 37, 2 * take)},
                      .radius = 0.08f,
                      .brightness = 220};
    return lighting;
}

const Condition kConditions[] = {
    {"handheld drift", Handheld},
    {"tilt to 65 degrees", Tilting},
    {"shrinking to 15 %", Shrinking},
    {.name = "fast with blur", .path = Fast, .shutter = 0.5f},
    {.name = "40 % covered", .path = Handheld, .covered = 0.4f},
    {.name = "dim and noisy", .path = Handheld, .lighting = {.gain = 0.25f, .noise = 5}},
    {"still", Still, Subject::Still},
    {.name = "rolling shutter", .path = Fast, .readout = 0.8f},
    {.name = "shaken", .path = Shaken, .shutter = 0.3f},
    {.name = "H.264 at 400 kbit/s", .path = Handheld, .bitRate = 400'000},
    {.name = "exposure drifts, jumps", .path = Handheld, .light = Exposing},
    {.name = "glare", .path = Handheld, .light = Glaring},
    {.name = "down to 50 px across", .path = Dwindling, .kinds = Photographic | Repeating | Music},
    {.name = "tilt to 80 degrees", .path = SteeplyTilting, .kinds = Photographic | Repeating | Music},
    {"three quarters out", Leaving},
    {.name = "a corner in view", .path = Cornered, .kinds = Sparse},
    // What an ordinary phone makes of a walk past the print.
    {.name = "phone, all at once",
     .path = Shaken,
     .shutter = 0.25f,
     .readout = 0.6f,
     .light = Exposing,
     .bitRate = 800'000,
     .kinds = Photographic | Repeating | Music,
     .byPicture = true},
    {"another picture", Handheld, Subject::Absent}};

}  // namespace

studio::Print Condition::PrintAt(const cv::Mat1b& picture, const Camera& camera, float frame,
                                 int take) const {
    return {.picture = picture, .pose = path(camera, frame, take), .covered = take % 2 ? covered : -covered};
}

CameraPicture Condition::Shoot(const cv::Mat1b& picture, Camera& camera, int frame, int take) const {
    const studio::Scene scene = [&](float time) {
        return std::vector{PrintAt(picture, camera, frame + time, take)};
    };
    return camera.Shoot(scene, {shutter, readout, light ? light(lighting, frame, take) : lighting});
}

std::span<const Condition> Conditions() { return kConditions; }

}  // namespace arshow::bench
