#pragma once

#include "bridge/CollectObject.h"
#include "common/Singleton.h"
#include "render/Light.h"

namespace arshow {

struct ShadowInfo {
    std::string lightShadows;
    JsonObject planeInfo;

    void Fields(RecordFields& fields) {
        fields.Add("lightShadows", lightShadows).Add("planeInfo", planeInfo);
    }
};

struct ShadowPlaneInfo {
    std::string position;
    std::string rotation;
    std::string scale;

    void Fields(RecordFields& fields) {
        fields.Add("position", position).Add("rotation", rotation).Add("scale", scale);
    }
};

/// The name by which the editing panel and the host know the shadow plane.
inline const std::string kShadowPlaneName = "ShadowPlane";

/// Applies the command's shadow settings to the scene's light, and keeps the plane that catches the shadows.
class LightControl final : public Component, public ISingletonMono<LightControl> {
public:
    ShadowMode GetShadows() const { return globalLight ? globalLight->shadows : ShadowMode::None; }

    void ShowShadowPlane();
    void HideShadowPlane();
    /// Gives the plane the command's placement, relative to its parent.
    void SetPlaneLocalInit();
    /// Until the plane has been built, the placement from the command.
    CollectObject GetShadowPlane() const;
    void Release();

    /// Empty until it has been built.
    Ref<SceneObject> ShadowPlane;

protected:
    void Awake() override;
    void Start() override;

private:
    void ReadPlacement(const JsonObject& planeInfo);

    Ref<Light> globalLight;
    Vector3 planePos;
    Vector3 planeRotate;
    Vector3 planeScale{1};
};

/// Adds a light that shines where the camera looks, once.
class LightAddToCamera final : public Component, public ISingletonMono<LightAddToCamera> {
public:
    void Add();

private:
    Ref<Light> lightObj;
    bool isAddCompleted = false;
};

}  // namespace arshow
