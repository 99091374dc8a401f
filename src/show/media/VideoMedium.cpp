/*
 * Prepares a video, puts it on a plane and switches it between shown and hidden. Two switches work
 * together: EnablePlane() keeps the renderer and collider off until the video is prepared or a
 * size rule is set, and visiblePart follows Show() and Hide(). The first Show() places the object
 * and goes through the virtual Play(), while later ones resume the player directly if canPlay
 * allows it. SetParts() has to come first, as the other methods use the parts it stores.
 */
#include "show/media/VideoMedium.h"

#include "Language/LanguageManager.h"
#include "show/ShowManager.h"

namespace arshow {

void VideoMedium::Fields(FieldList& fields) {
    PassCounter::Fields(fields);
    fields.Add("isTransparentVideo", isTransparentVideo);
}

void VideoMedium::SetParts(Ref<VideoPlayer> player, const Ref<SceneObject>& quad, Ref<SceneObject> visible) {
    videoPlayer = std::move(player);
    videoPlayer->target = quadMeshRenderer = quad->Get<Renderer>();
    quadBoxCollider = quad->Get<Collider>();
    visiblePart = std::move(visible);
    GetOrAdd<Selectable>();

    EnablePlane(false);
    videoPlayer->prepared.Listen(this, [this] { OnPrepared(); });
    videoPlayer->passEnded.Listen(this, [this] { CountPass(); });
    // Without its video the object can never be watched through, as without its template.
    videoPlayer->failed.Listen(this, [this] { ShowManager::ReportMissingTemplate(objName); });
}

void VideoMedium::Start() {
    // A reward or a placed show may be shown in the very frame in which it was made.
    if (!firstShowed) visiblePart->SetActive(false);
    // OnPrepared() replaces the loading tip, and for a prepared video it may have run already, so
    // the tip would stay.
    if (videoPlayer->IsPrepared()) return;
    UIControlBasic::Instance()->SetTips(LanguageManager::Instance()->GetVideoLoadingTip());
}

void VideoMedium::OnPrepared() {
    ApplySizeRule();
    EnablePlane(true);
    UIControlBasic::Instance()->SetTips(tips);
}

void VideoMedium::EnablePlane(bool enabled) const {
    quadMeshRenderer->SetEnabled(enabled);
    quadBoxCollider->SetEnabled(enabled);
}

std::optional<float> VideoMedium::OwnAspectRatio() const {
    const Shared<Texture> frame = videoPlayer->CurrentTexture();
    if (!frame) return {};
    // The opacity half of a transparent frame does not count as width: 1920 by 540 gives 1920 *
    // 0.5 / 540, about 1.78, where a plain video of that size gives about 3.56.
    return frame->Width() * (isTransparentVideo ? 0.5f : 1.0f) / frame->Height();
}

VideoMedium& VideoMedium::SetUrl(std::string videoname) {
    videoPlayer->SetUrl(std::move(videoname));
    videoPlayer->Prepare();
    return *this;
}

VideoMedium& VideoMedium::SetLoop(bool loop) {
    videoPlayer->loop = loop;
    return *this;
}

void VideoMedium::SetSizeRule(std::optional<std::string> value) {
    FlatMedium::SetSizeRule(std::move(value));
    EnablePlane(true);
}

VideoMedium& VideoMedium::Play() {
    // Without this check a second call with autoPlay off would pause a video that a tap has
    // started.
    if (videoPlayer->IsPlaying()) return *this;
    if (autoPlay) {
        BeginPlay();
    } else {
        // IsIdle() is answered from the player's paused state, so the player is paused explicitly
        // even if it never ran.
        videoPlayer->Pause();
        canPlay = false;
    }
    return *this;
}

void VideoMedium::Show(Ref<SceneObject> parent, bool setInitValue, Action) {
    if (!firstShowed) {
        // The target's name is known only now.
        if (sizeRule == kTargetSizeRule) ApplySizeRule();
        firstShowed = true;
        Place(parent, setInitValue);
        Play();
    } else if (canPlay) {
        videoPlayer->Play();
    }
    visiblePart->SetActive(true);
}

void VideoMedium::Hide(Action action) {
    // A video that follows the device ignores the hide altogether, and `action` is not called
    // either.
    if (isFollowDevice) return;
    if (action) action();
    videoPlayer->Pause();
    visiblePart->SetActive(false);
}

}  // namespace arshow
