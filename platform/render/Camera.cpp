/*
 * Builds a camera's projection and maps points between world, viewport and screen with it. A
 * picture, once shown, brings its own intrinsics, which then replace the field of view. Crop()
 * shapes both the backdrop and the projection, so that the scene lines up with the picture. The
 * mappings all go through Projection(), so a camera that matches the main one maps points as that
 * one does.
 */
#include "render/Camera.h"

#include <cmath>

#include "render/Graphics.h"
#include "scene/World.h"

namespace arshow {
namespace {

bool IsMain(const Ref<Camera>& camera) {
    return camera && camera->Self()->tag == "MainCamera" && camera->Self()->IsShown();
}

}  // namespace

// The camera looks along positive z, and w becomes the depth. Near 1 and far 3 give clip z = 2z -
// 3, which after division by w is -1 at the near plane and 1 at the far one.
Matrix PinholeProjection(const Intrinsics& intrinsics, float nearClip, float farClip) {
    const Vector2 size(intrinsics.size);
    const Vector2 scale = 2.0f * intrinsics.focal / size;
    const Vector2 shift = 2.0f * intrinsics.center / size - 1.0f;
    const float depth = farClip - nearClip;
    return {{scale.x, 0, 0, 0},
            {0, scale.y, 0, 0},
            {shift.x, -shift.y, (farClip + nearClip) / depth, 1},
            {0, 0, -2 * farClip * nearClip / depth, 0}};
}

Ref<Camera> Camera::Main() {
    static Ref<Camera> lastFound;
    // Tested at each call, since the camera may have been hidden, destroyed or given another tag.
    if (IsMain(lastFound)) return lastFound;
    if (!World::Exists()) return {};
    for (const auto& root : World::Get().Roots()) {
        if (!root->IsActive()) continue;
        for (const auto& camera : root->FindAllBelow<Camera>()) {
            if (IsMain(camera)) return lastFound = camera;
        }
    }
    return {};
}

void Camera::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("fieldOfView", fieldOfView).Add("nearClip", nearClip).Add("farClip", farClip);
    fields.Add("matchMainCamera", matchMainCamera).Add("cullingMask", cullingMask);
    fields.Add("background", background).Add("order", order).Add("target", target);
}

void Camera::ShowPicture(const CameraPicture& picture) {
    if (pictureTexture) {
        pictureTexture->Replace(picture.picture);
    } else {
        pictureTexture = Make<PictureTexture>(picture.picture, PictureTexture::Mipmaps::Off);
    }
    pictureIntrinsics = picture.intrinsics;
}

void Camera::ClearPicture() { pictureTexture = nullptr; }

Shared<Material> Camera::Backdrop() const {
    if (!pictureTexture) return {};
    auto backdrop = Make<Material>();
    backdrop->shading = Shading::Unlit;
    backdrop->texture = pictureTexture;
    backdrop->uvScale = Crop();
    // Centers the cropped part: a scale of 0.5 starts at 0.25.
    backdrop->uvOffset = (1.0f - backdrop->uvScale) * 0.5f;
    return backdrop;
}

Vector2 Camera::Crop() const {
    // The part of the picture that fills the view without distortion. A picture of 2000 by 1000 in
    // a view of 1000 by 1000 gives zoom (0.5, 1): half the width, all of the height.
    const Vector2 zoom = Vector2(ViewSize()) / Vector2(pictureIntrinsics.size);
    return zoom / std::max(zoom.x, zoom.y);
}

Size Camera::ViewSize() const { return target ? target->Dimensions() : ScreenSize(); }

Matrix Camera::Projection() const {
    if (matchMainCamera) {
        const Ref<Camera> main = Main();
        // The second test ends the recursion when the main camera, perhaps this one, is itself set
        // to match.
        if (main && !main->matchMainCamera) return main->Projection();
    }
    if (pictureTexture) {
        // Enlarges clip space by what the crop cuts off, so that the visible part spans -1 to 1.
        return Compose({}, {}, Vector3(1.0f / Crop(), 1)) *
               PinholeProjection(pictureIntrinsics, nearClip, farClip);
    }
    const Vector2 half = Vector2(ViewSize()) * 0.5f;
    // The field of view is vertical: 90 degrees at a height of 1000 gives 500 / tan(45) = 500
    // pixels.
    const float focal = half.y / std::tan(glm::radians(fieldOfView) / 2);
    return PinholeProjection({ViewSize(), Vector2(focal), half}, nearClip, farClip);
}

Vector3 Camera::WorldToViewport(Vector3 point) const {
    const Vector4 clip = Projection() * Vector4(Self()->WorldPose().Inverse() * point, 1);
    if (clip.w == 0) return {};
    // The third component is the depth before the camera, negative behind it. ScreenToWorld()
    // needs that depth to find the point again.
    return {Vector2(clip) / clip.w * 0.5f + 0.5f, clip.w};
}

Vector3 Camera::WorldToScreen(Vector3 point) const { return WorldToViewport(point) * Vector3(ViewSize(), 1); }

Vector3 Camera::ScreenToWorld(Vector3 point) const {
    return Self()->WorldPose() * (AtUnitDepth(Vector2(point)) * point.z);
}

Ray Camera::ScreenRay(Vector2 point) const {
    const Pose pose = Self()->WorldPose();
    return {pose.position, pose.rotation * glm::normalize(AtUnitDepth(point))};
}

Vector3 Camera::AtUnitDepth(Vector2 screenPoint) const {
    const Matrix projection = Projection();
    const Vector2 clip = screenPoint / Vector2(ViewSize()) * 2.0f - 1.0f;
    // Undoes the projection for x and y: take off the shift, then divide by the scale. With a
    // focal length of 500, a view 1000 wide and no shift, pixel 750 has clip 0.5 and scale 1, so x
    // is 0.5.
    return {(clip - Vector2(projection[2])) / Vector2(projection[0].x, projection[1].y), 1};
}

}  // namespace arshow
