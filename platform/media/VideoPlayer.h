#pragma once

#include "media/VideoClip.h"
#include "render/Drawable.h"

namespace arshow {

namespace sound {
class Mixer;
}

namespace video {
class Playback;
struct TimedFrame;
}  // namespace video

/// Plays a video file with its sound, in game time. Frames are decoded ahead on workers. Hiding the object
/// pauses it. A video that cannot be read, or is missing, logs an error that names it and raises `failed`.
class VideoPlayer final : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    void Fields(FieldList& fields) override;

    /// A path or a file address. Forgets the video it had.
    void SetUrl(std::string address);
    /// A video in memory, from a template, in place of an address. In a template: "clip", a file name.
    void SetClip(Shared<VideoClip> video);
    /// Opens the video and decodes its first frame, then raises `prepared`. Play() and Pause() prepare too.
    void Prepare();
    bool IsPrepared() const { return static_cast<bool>(texture); }

    /// After the end, starts again from the beginning.
    void Play();
    /// Holds the current frame: before any playing, the first.
    void Pause();
    /// True from Play() on, also while the video is still being prepared.
    bool IsPlaying() const { return state == State::Playing; }
    /// True after Pause(), and once a video that does not loop has ended.
    bool IsPaused() const { return state == State::Paused; }
    void SeekFrame(int index);
    int FrameIndex() const { return frameIndex; }

    /// Empty until the video is prepared.
    Shared<Texture> CurrentTexture() const { return texture; }

    /// For Media to call, once a frame.
    void Step(float seconds, sound::Mixer& mixer);

    /// Shows the frames as its material's main texture; when empty, the renderer of the player's own object.
    Ref<Renderer> target;
    bool loop = false;
    /// Plays whenever the player is enabled and has a video.
    bool autoPlay = false;

    Event<> prepared;
    /// With the index of each new frame shown while playing.
    Event<int> frameReady;
    /// At the end of every pass, also when a loop starts over.
    Event<> passEnded;
    /// Once the video has turned out not to be readable, at first or later on.
    Event<> failed;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };

    bool HasVideo() const { return clip || !url.empty(); }
    void SetVideo(std::string address, Shared<VideoClip> video);
    void Begin(video::TimedFrame first);
    void ReportFailure(const std::string& failure);

    std::string url;
    Shared<VideoClip> clip;
    State state = State::Stopped;
    int frameIndex = 0;
    std::unique_ptr<video::Playback> playback;
    Shared<VideoTexture> texture;
};

}  // namespace arshow
