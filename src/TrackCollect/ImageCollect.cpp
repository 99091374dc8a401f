#include "TrackCollect/ImageCollect.h"

namespace arshow {

void ImageCollectTrackerTarget::TargetFound() {
    ++showCount;
    UIControlBasic::Instance()->CloseScanEffect();
    ShowAssets(false);
    CollectUI().ShowControlPlane();
}

void ImageCollectTrackerTarget::TargetLost() {
    --showCount;
    if (!HideAssets([] { UIControlBasic::Instance()->HideTips(); })) return;
    UIControlBasic::Instance()->OpenScanEffect();
    CollectUI().HideControlPlane();
}

void ImageMotionCollectTrackerTarget::TargetFound() {
    Reveal(false);
    CollectUI().ShowControlPlane();
}

}  // namespace arshow
