#pragma once

#include "ar/Anchor.h"
#include "scanning/plane/PlaneTrackManagerBasic.h"
#include "scanning/plane/SessionComponent.h"

namespace arshow {

/// Places the show on the ground or a wall that the AR engine of the device's vendor has found.
class PlaneAREngineManager : public SingletonVariant<PlaneAREngineManager, PlaneTrackManagerBasic> {
public:
    /// The engine's session goes with the scene.
    void Release() override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void PrepareReticle() override { planeTarget->Add<AnchorFollower>(); }

private:
    void SetValue(const JsonObject& j);
    /// Goes on listening once the session tracks, since the back key or a resume may still end it.
    void StateChanged(Common::ARSessionState state);
    /// Gives each new plane its visual.
    void _DrawPlane();
    /// Anchors the reticle on the plane under a screen point.
    void _DrawARLogo(Vector2 point);
    std::optional<PlaneHit> ChooseHit(Vector2 point) const;

    Shared<Template> planePrefabs;
    /// At most one, which the reticle follows.
    std::vector<Shared<Anchor>> addedAnchors;
    /// The ids of those found in this frame.
    std::span<const int> newPlanes;
    std::vector<Ref<SceneObject>> planeGameObjects;
    Ref<Common::SessionComponent> session;
    Ref<VendorEngine> engine;
};

}  // namespace arshow
