#pragma once

#include "ar/maps/MapTracker.h"
#include "ar/maps/PointCloud.h"

namespace arshow {

/// A stored map in the scene, with the point cloud on its object. The cloud's points appear when the map is
/// first found, since they have no place in the world before.
class MapTarget final : public Component {
public:
    /// Has the tracker fetch the map and look for it.
    void Load(const MapInfo& source);
    Ref<PointCloud> Cloud() const { return Get<PointCloud>(); }

    Ref<MapTracker> tracker;
    Event<> found;
    Event<> lost;

private:
    std::shared_ptr<const std::vector<MapPoint>> points;
};

}  // namespace arshow
