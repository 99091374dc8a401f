#include "scanning/image/ImageMotionTrackerManager.h"
#include "scanning/image/ImageTrackerManager.h"
#include "scanning/image/ImageUIControl.h"
#include "scenes/Scenes.h"
#include "show/ShowManager.h"

namespace arshow {

std::span<const ModeScene> ModeScenes() {
    // clang-format off
    static const ModeScene kScenes[] = {
        {ScanMode::ImageTrack, "Image", With<ImageTrackerManager>, With<ImageShowManager>, "Image", With<ImageUIControl>},
        {ScanMode::ImageMotionTrack, "ImageMotion", With<ImageMotionTrackerManager>, With<ImageShowManager>, "Image", With<ImageUIControl>},
    };
    // clang-format on
    return kScenes;
}

}  // namespace arshow
