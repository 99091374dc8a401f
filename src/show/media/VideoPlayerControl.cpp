/*
 * Plays a video on the child "Quad", which is both plane and switched part, so Play() activates it
 * for a start without Show().
 */
#include "show/media/VideoPlayerControl.h"

namespace arshow {

void VideoPlayerControl::Awake() {
    const auto quad = Child("Quad");
    SetParts(Get<VideoPlayer>(), quad, quad);
    ListenForTaps();
}

VideoMedium& VideoPlayerControl::Play() {
    if (!videoPlayer->IsPlaying()) visiblePart->SetActive(true);
    return VideoMedium::Play();
}

void VideoPlayerControl::Show(Ref<SceneObject> parent, bool setInitValue, Action) {
    VideoMedium::Show(parent, setInitValue);
    if (canPass) ShowPassTips();
}

}  // namespace arshow
