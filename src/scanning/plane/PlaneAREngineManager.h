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
    /// Gives each new plane its visual.
    void DrawPlane();
    /// Anchors the reticle on the plane under a screen point.
    void DrawARLogo(Vector2 point);
    std::optional<PlaneHit> ChooseHit(Vector2 point) const;

    Shared<Template> planePrefabs;
    /// The one that the reticle follows.
    Shared<Anchor> addedAnchor;
    std::vector<Ref<SceneObject>> planeGameObjects;
    Ref<SessionComponent> session;
    Ref<VendorEngine> engine;
};

}  // namespace arshow
