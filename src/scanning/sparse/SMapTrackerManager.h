#pragma once

#include "scanning/points/PointScanManager.h"
#include "scanning/sparse/SparseMap.h"

namespace arshow {

/// The `scanInfo` of the modes that show objects on a sparse map.
struct SMapTrack : SMapTrackCollectMap, PointList {
    void Fields(RecordFields& fields) {
        SMapTrackCollectMap::Fields(fields);
        PointList::Fields(fields);
    }
};

/// Keeps the points, and an operator's panel, active for as long as the map is recognised.
class SMapTrackController final : public MapViewer {
public:
    void View(const MapInfo& source) override;

private:
    void TargetFound() override;
    void TargetLost() override;
};

/// Makes the named points, and asks for their map once the show is complete.
class SMapTrackerManager
    : public SingletonVariant<SMapTrackerManager, MapOwner<PointScanManager, SMapTrackController>> {
protected:
    void Awake() override;
    void Start() override;

private:
    Ref<MapTracker> mapWorker;
};

}  // namespace arshow
