#pragma once

#include <optional>

#include "render/Material.h"
#include "scene/Component.h"

namespace arshow {

inline constexpr int kAllLayers = ~0;

/// The projection of a pinhole camera whose whole picture fills the view.
Matrix PinholeProjection(const Intrinsics& intrinsics, float nearClip, float farClip);

/// Draws the world from its object's pose, looking along +z. Screen points are pixels from the lower-left
/// corner, with the distance in front of the camera as z.
class Camera : public Component {
public:
    /// The camera on the shown object tagged "MainCamera", awake yet or not. Cheap; empty when there is none.
    static Ref<Camera> Main();

    void Fields(FieldList& fields) override;

    /// Fills the view with a camera picture, cropped, and takes the projection that matches it.
    void ShowPicture(const CameraPicture& picture);
    void ClearPicture();
    /// What fills the view before anything is drawn; empty while there is no camera picture.
    Shared<Material> Backdrop() const;

    Size ViewSize() const;
    Matrix Projection() const;
    Vector3 WorldToScreen(Vector3 point) const;
    Vector3 ScreenToWorld(Vector3 point) const;
    /// The same with x and y from 0 to 1.
    Vector3 WorldToViewport(Vector3 point) const;
    Ray ScreenRay(Vector2 point) const;

    /// Vertical, in degrees; used while there is no camera picture.
    float fieldOfView = 60;
    float nearClip = 0.03f;
    float farClip = 2000;
    /// Takes the projection and the clip distances of the main camera, as a portal's camera has to.
    bool matchMainCamera = false;
    /// One bit for each layer that it draws.
    int cullingMask = kAllLayers;
    /// Without one, the camera draws over what the cameras before it drew.
    std::optional<Color> background = kBlack;
    /// Cameras with a target draw before those of the screen; then lower numbers draw first.
    int order = 0;
    /// The screen when empty.
    Shared<RenderTexture> target;

    /// Raised with what it drew, before any screen canvas is laid over it.
    Event<Shared<RenderTexture>> rendered;

private:
    /// The share of the camera picture's width and height that the view shows.
    Vector2 Crop() const;
    /// What a screen point shows one unit ahead, in the camera's own space.
    Vector3 AtUnitDepth(Vector2 screenPoint) const;

    Shared<PictureTexture> pictureTexture;
    Intrinsics pictureIntrinsics;
};

}  // namespace arshow
