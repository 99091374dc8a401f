/*
 * Shows a picture's objects while it is tracked and hides them when it is lost; a count shared by
 * the targets decides when scanning resumes.
 */
#include "scanning/image/ImageTrackerManager.h"

#include "ui/LightControl.h"
#include "ui/UIControlBasic.h"

namespace arshow {

void ImageTrackerTarget::TargetFound() {
    ++showCount;
    UIControlBasic::Instance()->CloseScanEffect();
    LightControl::Instance()->ShowShadowPlane();
    ShowAssets(true);
}

void ImageTrackerTarget::TargetLost() {
    // Lowered before `HideAssets`, which tests it: with two pictures found, losing one leaves 1
    // and the scan effect stays off.
    --showCount;
    if (!HideAssets()) return;
    UIControlBasic::Instance()->OpenScanEffect();
    LightControl::Instance()->HideShadowPlane();
}

bool ImageTrackerTarget::HideAssets(const Action& action) const {
    bool anyFollows = false;
    for (const auto& object : ShowObjects()) {
        object->Hide(action);
        anyFollows |= object->isFollowDevice;
    }
    return showCount == 0 && !anyFollows;
}

void ImageTrackerManager::Awake() {
    ImageScanManager::Awake();
    // Being static, the count outlives a scene.
    ImageTrackerTarget::showCount = 0;
}

std::size_t ImageTrackerManager::ReadImages(const JsonObject& j) {
    images = ReadImageList<ImagesInfo>(j.As<ImageTrack>("scanInfo").images);
    return images.size();
}

}  // namespace arshow
