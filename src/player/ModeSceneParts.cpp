/*
 * Passes each step of a task's end on to the scene singleton that carries it out. The singletons
 * are looked up anew at each call and no handle is kept, so one object of this class serves every
 * scene that follows.
 */
#include "player/ModeSceneParts.h"

#include "AssetLoader/ResourcesManager.h"
#include "scanning/ScanManagerBasic.h"
#include "scanning/sparse/SMapTrackCollectMapUIControl.h"
#include "show/CaptureControl.h"
#include "show/ShowManager.h"
#include "ui/LightControl.h"
#include "ui/UIControlBasic.h"

namespace arshow {
namespace {

// An empty handle means that the scene lacks the part, and the step is skipped.
template <class Manager>
void Release(const Ref<Manager>& manager) {
    if (manager) manager->Release();
}

}  // namespace

void ModeSceneParts::StopCapture() {
    if (const auto capture = CaptureControl::Instance()) capture->StopCapture();
}

void ModeSceneParts::OpenAnimation() {
    // The two covers are looked up independently, so one call fades out whichever of them the
    // scene has, or both.
    if (const auto ui = UIControlBasic::Existing()) ui->OpenAnimation();
    if (const auto ui = SMapTrackCollectMapUIControl::Instance()) ui->OpenAnimation();
}

void ModeSceneParts::OpenMask() {
    if (const auto ui = UIControlBasic::Existing()) ui->OpenMask();
}

void ModeSceneParts::CloseScanEffect() {
    if (const auto ui = UIControlBasic::Existing()) ui->CloseScanEffect();
}

void ModeSceneParts::ReleaseShadowPlane() { Release(LightControl::Existing()); }

void ModeSceneParts::ReleaseScanManager() { Release(ScanManagerBasic::Existing()); }

void ModeSceneParts::ReleaseShowManager() { Release(ShowManager::Existing()); }

void ModeSceneParts::ReleaseAssets() { Release(ResourcesManager::Instance()); }

}  // namespace arshow
