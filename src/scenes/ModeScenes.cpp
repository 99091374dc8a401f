#include "TrackCollect/ImageCollect.h"
#include "TrackCollect/MapCollect.h"
#include "TrackCollect/PlaneCollect.h"
#include "scanning/block/MegaTrackerManager.h"
#include "scanning/block/TryTrack.h"
#include "scanning/image/ImageMotionTrackerManager.h"
#include "scanning/image/ImageTrackerManager.h"
#include "scanning/image/ImageUIControl.h"
#include "scanning/location/LocationTrackerManager.h"
#include "scanning/plane/MotionTrackerManager.h"
#include "scanning/plane/PlaneAREngineManager.h"
#include "scanning/plane/PlaneTrackerManager.h"
#include "scanning/plane/PlaneUIControl.h"
#include "scanning/points/PointUIControl.h"
#include "scanning/sparse/SMapTrackCollectMapManager.h"
#include "scanning/sparse/SMapTrackerManager.h"
#include "scenes/Scenes.h"
#include "show/ShowManager.h"

namespace arshow {

std::span<const ModeScene> ModeScenes() {
    // clang-format off
    static const ModeScene kScenes[] = {
        {ScanMode::ImageTrack, "Image", With<ImageTrackerManager>, With<ImageShowManager>, "Image", With<ImageUIControl>},
        {ScanMode::ImageMotionTrack, "ImageMotion", With<ImageMotionTrackerManager>, With<ImageShowManager>, "Image", With<ImageUIControl>},
        {ScanMode::MegaTrack, "Block", With<MegaTrackerManager>, With<MegaShowManager>, "Points", With<MegaUIControl>},
        {ScanMode::SMapTrack, "SparseMap", With<SMapTrackerManager>, With<SMapShowManager>, "Points", With<SMapUIControl>},
        {ScanMode::SMapTrackCollectMap, "MapBuilding", With<SMapTrackCollectMapManager>, nullptr, "MapBuilding"},
        {ScanMode::CheckDevice, "CheckDevice", With<TryTrack>},
        {ScanMode::PlaneTrack, "Plane", With<PlaneTrackerManager>, With<PlaneShowManager>, "Plane", With<PlaneUIControl>},
        {ScanMode::PlaneMotionTrack, "PlaneMotion", With<MotionTrackerManager>, With<PlaneShowManager>, "Plane", With<PlaneUIControl>},
        {ScanMode::PlaneAREngine, "PlaneAREngine", With<PlaneAREngineManager>, With<PlaneShowManager>, "Plane", With<PlaneUIControl>},
        {ScanMode::LocationTrack, "Location", With<LocationTrackerManager>, With<LocationShowManager>, "Location", With<LocationUIControl>},
        {ScanMode::ImageTrackCollect, "Image", With<ImageCollectTrackerManager>, With<ImageCollectShowManager>, "Image", With<ImageCollectUIControl>},
        {ScanMode::ImageMotionTrackCollect, "ImageMotion", With<ImageMotionCollectManager>, With<ImageCollectShowManager>, "Image", With<ImageCollectUIControl>},
        {ScanMode::MegaTrackCollect, "Block", With<MegaCollectTrackerManager>, With<MegaCollectShowManager>, "Points", With<MegaCollectUIControl>},
        {ScanMode::SMapTrackCollect, "SparseMap", With<SMapCollectTrackerManager>, With<SMapCollectShowManager>, "Points", With<SMapCollectUIControl>},
        {ScanMode::PlaneTrackCollect, "Plane", With<PlaneCollectTrackerManager>, With<PlaneCollectShowManager>, "Plane", With<PlaneCollectUIControl>},
        {ScanMode::PlaneMotionTrackCollect, "PlaneMotion", With<MotionCollectTrackerManager>, With<PlaneCollectShowManager>, "Plane", With<PlaneCollectUIControl>},
        {ScanMode::PlaneAREngineCollect, "PlaneAREngine", With<PlaneAREngineCollectManager>, With<PlaneCollectShowManager>, "Plane", With<PlaneCollectUIControl>},
    };
    // clang-format on
    return kScenes;
}

}  // namespace arshow
