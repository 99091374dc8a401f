#pragma once

#include "ar/maps/BlockLocalizer.h"
#include "scanning/points/MapAccess.h"
#include "scanning/points/PointScanManager.h"

namespace arshow {

/// The `scanInfo` of the block modes and of the device check.
struct MegaTrack : MapAccess, PointList {
    std::string serverAddress;
    std::string blockID;

    void Fields(RecordFields& fields);
};

/// Puts the show into a block when the device is first found there. The block is never given up again.
class MegaTrackerManager : public SingletonVariant<MegaTrackerManager, PointScanManager> {
protected:
    void Awake() override;
    void Start() override;

    virtual void SetValue(const JsonObject& info);
    virtual void GetResponse(const LocalizationResponse& response);

    bool founded = false;

private:
    void SetShowParent();

    Ref<BlockLocalizer> tracker;
    /// The block's object, once it has been found.
    Ref<SceneObject> blockController;
    std::string blockID;
};

}  // namespace arshow
