#pragma once

#include "render/Drawable.h"

namespace arshow {

/// Plays a video file with its sound, in game time. Frames are decoded ahead on workers. Hiding the object
/// pauses it. A file that cannot be prepared logs a warning and raises nothing.
class VideoPlayer final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// A path or a file address. Forgets the video it had.
    void SetUrl(std::string url);
    /// A video in memory, from a template, in place of an address. In a template: "clip", a file name.
    void SetClip(Shared<class VideoClip> clip);
    /// Opens the video and decodes its first frame, then raises `prepared`. Play() and Pause() prepare too.
    void Prepare();
    bool IsPrepared() const;

    /// After the end, starts again from the beginning.
    void Play();
    /// Holds the current frame: before any playing, the first.
    void Pause();
    /// True from Play() on, also while the video is still being prepared.
    bool IsPlaying() const;
    /// True after Pause(), and once a video that does not loop has ended.
    bool IsPaused() const;
    void SeekFrame(int index);
    int FrameIndex() const;

    /// Empty until the video is prepared.
    Shared<Texture> CurrentTexture() const;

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
};

}  // namespace arshow
