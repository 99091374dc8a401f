#pragma once

#include "media/VideoPlayer.h"
#include "physics/Collider.h"
#include "show/media/FlatMedium.h"
#include "show/media/PassCounter.h"

namespace arshow {

/// A video on a plane. The object itself stays active while it is hidden, so that its waits go on.
class VideoMedium : public PassCounter<FlatMedium> {
public:
    void Fields(FieldList& fields) override;

    /// Also starts to prepare the video.
    VideoMedium& SetUrl(std::string videoname);
    VideoMedium& SetLoop(bool loop);
    /// Also shows the plane and lets it be tapped, as a prepared video does, even before there is a frame.
    void SetSizeRule(std::optional<std::string> value) override;
    /// Starts the video if it plays by itself, and else holds it for a tap.
    virtual VideoMedium& Play();

    using ObjectBasic::Show;
    /// Only the first show places it. `action` is never called.
    void Show(Ref<SceneObject> parent, bool setInitValue, Action action = {}) override;
    void Hide(Action action = {}) override;

    /// Its frames hold colour and opacity side by side.
    bool isTransparentVideo = false;

protected:
    /// For Awake(). `quad` shows the frames and is touched; `visible` is switched to show and hide the
    /// object.
    void SetParts(Ref<VideoPlayer> player, const Ref<SceneObject>& quad, Ref<SceneObject> visible);
    void Start() override;

    Ref<VideoPlayer> videoPlayer;
    Ref<SceneObject> visiblePart;
    bool firstShowed = false;

private:
    std::optional<float> OwnAspectRatio() const override;
    bool IsIdle() const override { return videoPlayer->IsPaused(); }
    void StartPlayer() override { videoPlayer->Play(); }

    void OnPrepared();
    void EnablePlane(bool enabled) const;

    Ref<Renderer> quadMeshRenderer;
    /// A box for a video, a mesh under a mask.
    Ref<Collider> quadBoxCollider;
};

}  // namespace arshow
