/*
 * Ties the editing panel to picture tracking: finding a picture opens it, and in the first of the
 * two targets losing pictures can close it again.
 */
#include "TrackCollect/ImageCollect.h"

#include "ui/LightControl.h"

namespace arshow {

void ImageCollectTrackerTarget::TargetFound() {
    ++showCount;
    UIControlBasic::Instance()->CloseScanEffect();
    LightControl::Instance()->ShowShadowPlane();
    ShowAssets(false);
    CollectUI().ShowControlPlane();
}

void ImageCollectTrackerTarget::TargetLost() {
    --showCount;
    // On false the panel, scan effect and shadow plane stay as they are.
    if (!HideAssets([] { UIControlBasic::Instance()->HideTips(); })) return;
    UIControlBasic::Instance()->OpenScanEffect();
    LightControl::Instance()->HideShadowPlane();
    CollectUI().HideControlPlane();
}

void ImageMotionCollectTrackerTarget::TargetFound() {
    Reveal(false);
    CollectUI().ShowControlPlane();
}

}  // namespace arshow
