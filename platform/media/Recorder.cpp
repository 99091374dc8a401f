/*
 * Records by listening to the main camera. StartRecording opens the writer and subscribes; each
 * rendered view then reaches Record, which picks the frames that are due, scales them and hands
 * them to the writer with their times. StopRecording unsubscribes before it closes the writer, and
 * also runs on disabling and after a failed write.
 */
#include "media/Recorder.h"

#include <algorithm>
#include <utility>

#include "core/Error.h"
#include "render/Graphics.h"
#include "scene/World.h"

namespace arshow {
namespace {

constexpr double kFramesPerSecond = 30;

/// The encoder takes even sides only.
Size Fitted(Size screen, Vector2 maxSize) {
    float scale = 1;
    // The scale starts at 1, so a small screen is never enlarged, and a limit of 0 means none. A
    // screen of 1366 by 768 with a limit of 683 by 683 gives 683 by 384, and then 682 by 384.
    if (maxSize.x > 0 && maxSize.y > 0) scale = std::min({scale, maxSize.x / screen.x, maxSize.y / screen.y});
    return Size(glm::round(Vector2(screen) * scale)) / 2 * 2;
}

}  // namespace

void Recorder::StartRecording() {
    if (IsRecording()) return;
    const Size size = Fitted(ScreenSize(), maxSize);
    try {
        camera = Camera::Main();
        if (!camera) throw Error("there is no main camera");
        writer = std::make_unique<VideoWriter>(JoinInside(folder, fileName + ".mp4"), size);
    } catch (const Error& error) {
        // The flag is never reset, so later failures of this recorder stay silent.
        if (!std::exchange(warned, true)) LogWarning("The recording cannot start: {}", error.what());
        return;
    }
    scaled = Make<RenderTexture>(size);
    startTime.reset();
    nextFrame = 0;
    camera->rendered.Listen(this, [this](const Shared<RenderTexture>& view) { Record(view); });
}

void Recorder::StopRecording() {
    if (camera) camera->rendered.Forget(this);
    writer.reset();
    scaled = nullptr;
}

void Recorder::OnDisable() { StopRecording(); }

void Recorder::Record(const Shared<RenderTexture>& view) {
    if (!startTime) startTime = Time::Now();
    // The slack keeps a game frame that comes a little early from being left out.
    const auto frame = static_cast<long>((Time::Now() - *startTime) * kFramesPerSecond + 0.25);
    // At 60 game frames a second the first three give 0.25, 0.75 and 1.25, so frames 0, 0 and 1,
    // and the second is dropped. A slow game skips numbers, which keeps the times right.
    if (frame < nextFrame) return;
    nextFrame = frame + 1;

    // Scaling on the graphics card leaves fewer pixels to read back.
    const auto material = Make<Material>();
    material->shading = Shading::Unlit;
    material->texture = view;
    Graphics::Get().DrawQuad(*scaled, {{0, 0}, {1, 1}}, material);
    try {
        writer->Add(Graphics::Get().Read(*scaled), frame / kFramesPerSecond);
    } catch (const Error& error) {
        LogWarning("The recording broke off: {}", error.what());
        StopRecording();
    }
}

}  // namespace arshow
