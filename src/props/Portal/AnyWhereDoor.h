#pragma once

#include "props/Portal/DoorCollider.h"
#include "show/ModelBasic.h"

namespace arshow {

/// A free-standing doorway into a virtual room, which is on layer 9. From outside, a second camera draws the
/// room onto a surface in the frame. Once the user has walked through, the main camera sees the room itself,
/// and mask planes cut the way back out of it.
class AnyWhereDoor : public SimpleModelBasic {
public:
    void Fields(FieldList& fields) override;

    /// Whether the middle of the main camera's near plane is on the door's +z side.
    bool GetIsInFront() const;
    /// Makes sure that the portal camera's texture matches the screen.
    void CreateViewTexture();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override { wasInFront = GetIsInFront(); }
    void OnDisable() override;

private:
    void PrepareMainCamera();
    void TakeOwnMaterial();
    void EnterFrame();
    void LeaveFrame();
    /// Switches the surface, the masks and the room's layer to where the user is.
    void ShowWorld();

    Ref<Camera> mainCamera;
    Shared<RenderTexture> viewTexture;
    Ref<Camera> portalCam;
    /// Of the portal surface.
    Shared<Material> material;
    Ref<SceneObject> portalPlane;
    std::vector<Ref<SceneObject>> maskPlanes;
    Ref<DoorCollider> doorCollider;

    /// The user is in the real world, or has stepped into the frame from there.
    bool stayRealWord = true;
    bool isInFrame = false;
    /// The side from which the user last stepped into the frame.
    bool isFrontEnter = false;
    /// The side on which the last picture was taken.
    bool wasInFront = false;
};

}  // namespace arshow
