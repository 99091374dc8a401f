/*
 * Keeps a picture under a mask and lets taps grant rewards only after the mask is finished:
 * finishEvent adds the tap listener, or Start does for a mask finished from the outset.
 */
#include "show/media/TouchClearTextureControl.h"

#include "touch/Selectable.h"
#include "ui/UIControlBasic.h"

namespace arshow {

void TouchClearTextureControl::Fields(FieldList& fields) {
    PictureMedium::Fields(fields);
    fields.Add("clearFinishTips", clearFinishTips);
}

void TouchClearTextureControl::Awake() {
    touchClearTexture = Self()->GetBelow<TouchClearTexture>();
    planeMaterial = Child<MeshRenderer>("ShowPlane")->OwnMaterial();
    GetOrAdd<Selectable>();
    touchClearTexture->finishEvent.Listen(this, [this] {
        UIControlBasic::Instance()->ShowTips(clearFinishTips);
        ListenForTaps();
    });
}

// Reads the flag once, so SetMaskTexture must come first; an empty mask set later would leave taps
// without a listener.
void TouchClearTextureControl::Start() {
    // A mask without a picture is finished from the start and raises no event.
    if (touchClearTexture->clearFinished) ListenForTaps();
}

TouchClearTextureControl& TouchClearTextureControl::SetShowTexture(Shared<Texture> tx) {
    planeMaterial->texture = std::move(tx);
    return *this;
}

TouchClearTextureControl& TouchClearTextureControl::SetMaskTexture(const Shared<Texture>& tx) {
    touchClearTexture->SetTexture(tx.As<PictureTexture>());
    return *this;
}

void TouchClearTextureControl::Show(Ref<SceneObject> parent, bool setInitValue, Action action) {
    PictureMedium::Show(parent, setInitValue, [&] {
        // A finished mask raises no further event, so the object repeats its tip here whenever it
        // is shown again.
        if (touchClearTexture->clearFinished) UIControlBasic::Instance()->ShowTips(clearFinishTips);
        if (action) action();
    });
}

}  // namespace arshow
