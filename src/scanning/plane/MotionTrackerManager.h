#pragma once

#include "ar/ArSession.h"
#include "scanning/plane/PlaneTrackManagerBasic.h"

namespace arshow {

/// Places the show on the ground with motion tracking alone, which knows no planes but the ground's height.
/// The manager keeps its child "Plane", a collider, at that height, and the reticle where the view meets it.
class MotionTrackerManager : public SingletonVariant<MotionTrackerManager, PlaneTrackManagerBasic> {
public:
    void EndPlacing() override;
    /// The reticle goes with it.
    void HidePlane() { plane->SetActive(false); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void PrepareReticle() override { planeTarget->SetParent(plane); }

private:
    void SetValue(const JsonObject& j);
    void KeepPlaneAt(Vector3 ground);

    Ref<MotionFrameSource> motionTracker;
    Ref<SceneObject> plane;
};

}  // namespace arshow
