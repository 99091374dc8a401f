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
    /// Puts a map into the scene, with a viewer of this kind, and has the tracker look for it.
    template <std::derived_from<MapViewer> Viewer>
    static void Create(const Ref<MapTracker>& tracker, const MapInfo& source) {
        ResourcesManager::Instance()->LoadPrefab(tracker, "Sparse SpatialMap", [=](Shared<Template> prefab) {
            const auto map = prefab->Instantiate();
            map->Get<MapTarget>()->tracker = tracker;
            map->Add<Viewer>()->View(source);
        });
    }

    virtual void View(const MapInfo& source);

protected:
    void Awake() override { mapController = Get<MapTarget>(); }

    virtual void TargetFound() = 0;
    virtual void TargetLost() = 0;

    Ref<MapTarget> mapController;
};

}  // namespace arshow
