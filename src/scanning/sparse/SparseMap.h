#pragma once

#include "AssetLoader/ResourcesManager.h"
#include "ar/maps/MapTarget.h"
#include "scanning/points/MapAccess.h"

// What playing on a sparse map shares with viewing one.
namespace arshow {

/// The `scanInfo` of the map-building mode, and the part of the other sparse map modes' that names their map.
struct SMapTrackCollectMap : MapAccess {
    std::string mapName;
    /// Without one, a new map is built.
    std::string mapId;

    void Fields(RecordFields& fields) {
        MapAccess::Fields(fields);
        fields.Add("mapName", mapName).Add("mapId", mapId);
    }
};

/// Answers the finding and losing of the map on its object.
class MapViewer : public Component {
public:
    virtual void View(const MapInfo& source);

protected:
    void Awake() override { mapController = Get<MapTarget>(); }

    virtual void TargetFound() = 0;
    virtual void TargetLost() = 0;

    Ref<MapTarget> mapController;
};

/// A scan manager that puts one stored map into the scene, with a viewer of the given kind.
template <class Manager, std::derived_from<MapViewer> Viewer>
class MapOwner : public Manager {
protected:
    /// The tracker looks for the map once the map's template has loaded.
    void ViewMap(const Ref<MapTracker>& tracker, const MapInfo& source) {
        const auto view = [this, tracker, source](const Shared<Template>& prefab) {
            mapController = prefab->Instantiate()->Get<MapTarget>();
            mapController->tracker = tracker;
            mapController->Self()->template Add<Viewer>()->View(source);
        };
        ResourcesManager::Instance()->LoadPrefab(this, "Sparse SpatialMap", view);
    }

private:
    Ref<MapTarget> mapController;
};

}  // namespace arshow
