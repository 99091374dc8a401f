/*
 * Holds a video back until the mask over it has been scratched away. While clearFinished is false,
 * Play() only returns the object, so even the first Show() starts nothing. finishEvent then
 * changes the tip, starts the video and begins to listen for taps. Awake() has to run before the
 * other methods, since they use touchClearTexture.
 */
#include "show/media/TouchClearVideoControl.h"

namespace arshow {

void TouchClearVideoControl::Fields(FieldList& fields) {
    VideoMedium::Fields(fields);
    fields.Add("clearFinishTips", clearFinishTips);
}

void TouchClearVideoControl::Awake() {
    touchClearTexture = Self()->GetBelow<TouchClearTexture>();
    SetParts(Child<VideoPlayer>("videoplayer"), Child("Planes/ShowPlane"), Child("Planes"));
    // Play() tests clearFinished itself, so the texture must have set it before it raises this
    // event.
    touchClearTexture->finishEvent.Listen(this, [this] {
        UIControlBasic::Instance()->SetTips(clearFinishTips);
        Play();
        ListenForTaps();
    });
}

void TouchClearVideoControl::Start() {
    VideoMedium::Start();
    // A mask without a picture is finished from the start and raises no event.
    if (touchClearTexture->clearFinished) ListenForTaps();
}

TouchClearVideoControl& TouchClearVideoControl::SetMaskTexture(const Shared<Texture>& tx) {
    touchClearTexture->SetTexture(tx.As<PictureTexture>());
    return *this;
}

VideoMedium& TouchClearVideoControl::Play() {
    return touchClearTexture->clearFinished ? VideoMedium::Play() : *this;
}

void TouchClearVideoControl::Show(Ref<SceneObject> parent, bool setInitValue, Action) {
    VideoMedium::Show(parent, setInitValue);
    UIControlBasic::Instance()->ShowTips(touchClearTexture->clearFinished ? clearFinishTips : tips);
}

void TouchClearVideoControl::Hide(Action action) {
    VideoMedium::Hide(std::move(action));
    // The base ignores a hide while isFollowDevice is set, so the tip has to stay with the video.
    if (!isFollowDevice) UIControlBasic::Instance()->HideTips();
}

}  // namespace arshow
