#pragma once

#include "scanning/plane/PlaneTrackManagerBasic.h"

namespace arshow {

/// Places the show on the ground or a wall that the platform's standard session has found.
class PlaneTrackerManager : public SingletonVariant<PlaneTrackerManager, PlaneTrackManagerBasic> {
public:
    /// The session and the manager go with the scene.
    void Release() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetValue(const JsonObject& j);
    void ARSession_stateChanged(ARSessionState state);

    Ref<PlaneRaycaster> raycastManager;
    Ref<PlaneFinder> planeManager;
    std::vector<PlaneHit> hitList;
};

}  // namespace arshow
