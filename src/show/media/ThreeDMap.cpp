#include "show/media/ThreeDMap.h"

#include "bridge/Commander.h"
#include "core/Error.h"
#include "show/behaviours/SelectByFingerControl.h"
#include "show/media/FlatMedium.h"

namespace arshow {
namespace {

/// Layers 0, 1, 2, 4, 5, 6, 8 and 10. The others are left to the map's own camera.
constexpr int kMainCameraLayers = 1399;

Ref<SceneObject> FirstChild(const SceneObject& object) {
    const auto children = object.Children();
    if (children.empty()) throw Error("{} has no child", object.Description());
    return children.front();
}

/// Nothing undoes a scale of zero.
float Undoing(float scale) { return scale == 0 ? 1 : 1 / scale; }

}  // namespace

void ThreeDMap::Awake() {
    SimpleModelBasic::Awake();
    modelTransform = FirstChild(*Self());
    Camera::Main()->cullingMask = kMainCameraLayers;
}

void ThreeDMap::Start() {
    SimpleModelBasic::Start();
    SelectByFingerControl::Instance()->SetCamera(FirstChild(*modelTransform)->Find<Camera>());
    // The model lies flat: its z runs along the object's y.
    modelTransform->SetLocalScale({Undoing(initScale.x), 1, Undoing(initScale.y)});
}

void ThreeDMap::OnEnable() {
    const ScanMode mode = CurrentCommand().scanMode;
    if (mode != ScanMode::ImageTrack && mode != ScanMode::ImageTrackCollect) return;
    const auto aspectRatio = TrackedAspectRatio(targetName);
    if (!aspectRatio) return;
    initScale = {1, 1 / *aspectRatio, 1};
    modelTransform->SetLocalScale({1, 1, *aspectRatio});
    SetInitScale();
}

}  // namespace arshow
