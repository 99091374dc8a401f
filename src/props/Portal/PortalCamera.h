#pragma once

#include "render/MeshRenderer.h"

namespace arshow {

/// Makes a surface a window onto what its camera sees. The camera stays where it is and turns with the main
/// one.
class PortalCamera final : public Component {
public:
    void Fields(FieldList& fields) override;

    /// Makes sure that the texture matches the screen.
    void CreateViewTexture();

protected:
    void Awake() override;
    void OnEnable() override { CreateViewTexture(); }
    void Update() override { Self()->SetRotation(mainCameraTransform->Rotation()); }

private:
    Ref<MeshRenderer> _plane;
    Shared<Material> material;
    Shared<RenderTexture> viewTexture;
    Ref<Camera> _camera;
    Ref<SceneObject> mainCameraTransform;
};

}  // namespace arshow
