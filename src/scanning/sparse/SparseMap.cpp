#include "scanning/sparse/SparseMap.h"

namespace arshow {

void MapViewer::View(const MapInfo& source) {
    mapController->found.Listen(this, [this] { TargetFound(); });
    mapController->lost.Listen(this, [this] { TargetLost(); });
    mapController->Load(source);
}

}  // namespace arshow
