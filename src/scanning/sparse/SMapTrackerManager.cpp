#include "scanning/sparse/SMapTrackerManager.h"

#include "bridge/Commander.h"
#include "show/ShowManager.h"
#include "ui/ICollectUI.h"
#include "ui/UIControlBasic.h"

namespace arshow {

void SMapTrackerManager::Awake() {
    PointScanManager::Awake();
    mapWorker = Self()->GetBelow<MapTracker>();
}

void SMapTrackerManager::Start() {
    PointScanManager::Start();
    const auto track = scanInfo.As<SMapTrack>("scanInfo");
    mapWorker->store = track.Store();
    CreateMegaPoints(track);
    const MapInfo source{track.mapId, track.mapName};
    ShowManager::Instance()->CreateCompleted.Listen(this, [this, source] { ViewMap(mapWorker, source); });
}

void SMapTrackController::View(const MapInfo& source) {
    MapViewer::View(source);
    mapController->Cloud()->SetEnabled(false);
}

void SMapTrackController::TargetFound() {
    if (CurrentPlayMode() == PlayMode::Collect) CollectUI().ShowControlPlane();
    SMapTrackerManager::Instance()->BeginShowing();
}

void SMapTrackController::TargetLost() {
    if (CurrentPlayMode() == PlayMode::Collect) CollectUI().HideControlPlane();
    UIControlBasic::Instance()->OpenScanEffect();
    SMapTrackerManager::Instance()->HideAll();
}

}  // namespace arshow
