/*
 * Plays a video through a Playback, which Prepare creates and a seek or a new video discards. The
 * first frame arrives in Begin, and Step takes the later ones as they fall due. The state holds
 * what the caller asked for, so Play and Pause count even before the video is ready.
 */
#include "media/VideoPlayer.h"

#include <algorithm>

#include "media/video/Playback.h"

namespace arshow {
namespace {

Size UprightSize(const VideoFrame& frame) {
    const Size stored = frame.planes[0].size;
    return frame.quarterTurns % 2 == 0 ? stored : Size(stored.y, stored.x);
}

}  // namespace

VideoPlayer::VideoPlayer() = default;

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("clip", clip).Add("target", target).Add("loop", loop).Add("autoPlay", autoPlay);
}

void VideoPlayer::OnEnable() {
    if (autoPlay && HasVideo()) Play();
}

void VideoPlayer::OnDisable() {
    if (IsPlaying()) Pause();
}

void VideoPlayer::SetUrl(std::string address) { SetVideo(std::move(address), nullptr); }

void VideoPlayer::SetClip(Shared<VideoClip> video) { SetVideo("", std::move(video)); }

void VideoPlayer::SetVideo(std::string address, Shared<VideoClip> video) {
    url = std::move(address);
    clip = std::move(video);
    playback.reset();
    texture = nullptr;
    state = State::Stopped;
    frameIndex = 0;
    // Lets autoPlay apply to the new video as well, since the player is not enabled a second time.
    if (IsLive()) OnEnable();
}

void VideoPlayer::Prepare() {
    // An open video is kept, so Play() after Pause() goes on where it was.
    if (playback || !HasVideo()) return;
    playback = std::make_unique<video::Playback>(
        [file = clip ? clip->file : nullptr, path = PathOf(url)] {
            return file ? file : codec::FileOnDisk(path);
        },
        frameIndex, [this](video::TimedFrame first) { Begin(std::move(first)); },
        [this](const std::string& failure) { ReportFailure(failure); });
}

void VideoPlayer::ReportFailure(const std::string& failure) {
    const std::string name = clip ? clip->name : PathOf(url);
    // The log line names the video already: for "a.mp4", the failure "a.mp4: broken" is cut to
    // "broken".
    const std::string reason = failure.starts_with(name + ": ") ? failure.substr(name.size() + 2) : failure;
    LogError("The video {} cannot be played: {}", name, reason);
    failed.Raise();
}

void VideoPlayer::Begin(video::TimedFrame first) {
    frameIndex = first.index;
    // After a seek the texture exists already, so it only takes the new frame; the material is
    // left alone and `prepared` is not raised again.
    if (IsPrepared()) return texture->Show(std::move(first.planes));

    texture = Make<VideoTexture>(UprightSize(first.planes));
    texture->Show(std::move(first.planes));
    if (const Ref<Renderer> renderer = target ? target : Find<Renderer>())
        renderer->OwnMaterial()->texture = texture;
    prepared.Raise();
}

void VideoPlayer::Play() {
    if (!HasVideo()) return;
    state = State::Playing;
    Prepare();
}

void VideoPlayer::Pause() {
    state = State::Paused;
    Prepare();
}

void VideoPlayer::SeekFrame(int index) {
    frameIndex = std::max(index, 0);
    // Without a playback the index is just kept, and the next Prepare() opens the video there.
    if (!playback) return;
    playback.reset();
    Prepare();
}

void VideoPlayer::Step(float seconds, sound::Mixer& mixer) {
    // While the state is Playing there is a playback: Play() provides both, and SetVideo() clears
    // both.
    if (!IsPlaying() || !playback->IsReady()) return;

    auto [frame, passesEnded] = playback->TakeDue(loop);
    // The state changes before the events below, so that a listener of `passEnded` can call Play()
    // without being overruled.
    if (passesEnded > 0 && !loop) state = State::Paused;
    if (frame) {
        frameIndex = frame->index;
        texture->Show(std::move(frame->planes));
        frameReady.Raise(frame->index);
    }
    for (int pass = 0; pass < passesEnded; ++pass) passEnded.Raise();

    // A listener may have paused it, or given it another video.
    if (IsPlaying() && playback->IsReady()) playback->Advance(seconds, loop, mixer);
}

}  // namespace arshow
