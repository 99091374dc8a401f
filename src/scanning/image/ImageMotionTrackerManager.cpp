/*
 * Ends the scan effect and shows a found picture's objects, each set to bring up its own tips
 * through the callback it hands to `Show`.
 */
#include "scanning/image/ImageMotionTrackerManager.h"

#include "ui/LightControl.h"
#include "ui/UIControlBasic.h"

namespace arshow {

void ImageMotionTrackerTarget::Reveal(bool setInitValue) const {
    UIControlBasic::Instance()->CloseScanEffect();
    LightControl::Instance()->ShowShadowPlane();
    for (const auto& object : ShowObjects()) {
        object->SetTargetName(Name()).Show({}, setInitValue, [object] { object->ShowOwnTips(); });
    }
}

std::size_t ImageMotionTrackerManager::ReadImages(const JsonObject& j) {
    // Entries without a picture stay in the list and in the count.
    images = ReadImageList<ImageMotionInfo>(j.As<ImageMotionTrack>("scanInfo").images);
    return images.size();
}

}  // namespace arshow
