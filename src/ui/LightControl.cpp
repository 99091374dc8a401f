/*
 * Sets the shadow mode of the scene's light from the current command and, unless the mode is None,
 * loads a plane for the shadows. The plane arrives through a callback, so ShadowPlane stays empty
 * for a while and the methods that use it from outside check for that. LightAddToCamera is
 * independent of this and hangs a directional light without shadows under the main camera.
 */
#include "ui/LightControl.h"

#include <utility>

#include "AssetLoader/ResourcesManager.h"
#include "bridge/Commander.h"
#include "common/Extends.h"

namespace arshow {
namespace {

ShadowMode ParseShadowMode(const std::string& text) {
    const auto names = NamesOf<ShadowMode>();
    for (std::size_t mode = 0; mode < names.size(); ++mode) {
        // A mode can be given by name or by index, so names[1] and "1" mean the same. The match is
        // exact: "01" or a name in other letter case ends in the error.
        if (text == names[mode] || text == std::to_string(mode)) return static_cast<ShadowMode>(mode);
    }
    throw Error("shadowInfo.lightShadows has to be None, Hard or Soft");
}

}  // namespace

void LightControl::Awake() { globalLight = GetOrAdd<Light>(); }

void LightControl::Start() {
    const CommandRecord& command = CurrentCommand();
    if (!command.shadowInfo) {
        globalLight->shadows = ShadowMode::None;
        return;
    }
    const auto info = command.shadowInfo.As<ShadowInfo>("shadowInfo");
    globalLight->shadows = ParseShadowMode(info.lightShadows);
    // Without shadows no plane is loaded and `planeInfo` is not even parsed, so GetShadowPlane()
    // reports the default placement.
    if (globalLight->shadows == ShadowMode::None) return;

    // The placement has to be read before the load, because the callback applies it. Without
    // `planeInfo` the defaults stay, with a scale of 1.
    if (info.planeInfo) ReadPlacement(info.planeInfo);
    const char* name = command.playMode == PlayMode::Collect ? "ShadowPlaneCollect" : "ShadowPlane";
    ResourcesManager::Instance()->LoadPrefab(this, name, [this](const Shared<Template>& plane) {
        ShadowPlane = plane->Instantiate();
        SetPlaneLocalInit();
        // The plane starts hidden. A ShowShadowPlane() before this point has no effect and has to
        // be repeated.
        HideShadowPlane();
    });
}

void LightControl::ReadPlacement(const JsonObject& planeInfo) {
    const auto info = planeInfo.As<ShadowPlaneInfo>("shadowInfo.planeInfo");
    planePos = StringExtends::ParseVector3(info.position, "shadowInfo.planeInfo.position");
    planeRotate = StringExtends::ParseVector3(info.rotation, "shadowInfo.planeInfo.rotation");
    planeScale = StringExtends::ParseVector3(info.scale, "shadowInfo.planeInfo.scale");
}

void LightControl::ShowShadowPlane() {
    if (ShadowPlane) ShadowPlane->SetActive(true);
}

void LightControl::HideShadowPlane() {
    if (ShadowPlane) ShadowPlane->SetActive(false);
}

void LightControl::SetPlaneLocalInit() {
    TransformExtends(ShadowPlane)
        .SetLocalPosition(planePos)
        .SetLocalRotation(FromEuler(planeRotate))
        .SetLocalScale(planeScale);
}

CollectObject LightControl::GetShadowPlane() const {
    if (ShadowPlane) return CollectObject::Of(kShadowPlaneName, *ShadowPlane);
    return {kShadowPlaneName, Vector3Extends::ParseString(planePos), Vector3Extends::ParseString(planeRotate),
            Vector3Extends::ParseString(planeScale)};
}

void LightControl::Release() {
    if (ShadowPlane) ShadowPlane->Destroy();
}

void LightAddToCamera::Add() {
    // The flag is set on the first call, so a repeated one cannot add a second light to the
    // camera.
    if (std::exchange(isAddCompleted, true)) return;
    lightObj = Camera::Main()->Self()->AddChild("Light")->Add<Light>();
    lightObj->type = LightType::Directional;
    lightObj->intensity = 1;
    lightObj->shadows = ShadowMode::None;
}

}  // namespace arshow
