#pragma once

#include "TrackCollect/CollectUIControl.h"
#include "scanning/block/MegaTrackerManager.h"
#include "scanning/points/PointUIControl.h"
#include "scanning/sparse/SMapTrackerManager.h"
#include "show/ShowManager.h"

// Placing a show in a block or on a sparse map.
namespace arshow {

/// A scan manager whose points show their objects from anywhere, and where the operator left them.
template <class Derived, class PlayManager>
class PointCollectManager : public SingletonVariant<Derived, PlayManager> {
protected:
    Ref<SceneObject> CreateMegaPoint(const JsonObject& point, const std::string& where) override {
        const Ref<SceneObject> object = PlayManager::CreateMegaPoint(point, where);
        object->Get<MegaPonitObject>()->ForEditing();
        return object;
    }

private:
    // Only Derived derives from it.
    friend Derived;
    PointCollectManager() = default;
};

class MegaCollectShowManager final : public SingletonVariant<MegaCollectShowManager, CollectShowManager> {};
class MegaCollectUIControl final : public CollectUIControl<MegaCollectUIControl, MegaUIControl> {};

/// Opens the panel when the block is found.
class MegaCollectTrackerManager final
    : public PointCollectManager<MegaCollectTrackerManager, MegaTrackerManager> {
protected:
    void GetResponse(const LocalizationResponse& response) override {
        if (founded) return;
        MegaTrackerManager::GetResponse(response);
        if (founded) CollectUI().ShowControlPlane();
    }
};

class SMapCollectShowManager final : public SingletonVariant<SMapCollectShowManager, CollectShowManager> {};
class SMapCollectUIControl final : public CollectUIControl<SMapCollectUIControl, SMapUIControl> {};
class SMapCollectTrackerManager final
    : public PointCollectManager<SMapCollectTrackerManager, SMapTrackerManager> {};

}  // namespace arshow
