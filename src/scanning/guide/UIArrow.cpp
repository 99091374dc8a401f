/*
 * Points an arrow at a target and holds it at the edge of the canvas while the target is out of
 * view. Update() projects the target, then either hides the image or clamps the arrow's place. The
 * arrow is turned in both cases.
 */
#include "scanning/guide/UIArrow.h"

#include "render/Graphics.h"

namespace arshow {

void UIArrow::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("target", target).Add("canvas", canvas);
}

void UIArrow::OnEnable() { LogInfo("IsTargetActive:{}", target && target->IsActive() ? "True" : "False"); }

void UIArrow::Start() {
    tempTrans = Get<Rectangle>();
    image = Self()->GetBelow<Image>();
    if (!canvas) canvas = Self()->Parent()->Get<Canvas>();
}

void UIArrow::Update() {
    if (!target) return;
    screenPoint = SetScreenPointBeforeCam(*Camera::Main(), *target);
    const bool inView = IsObjectInCameraView();
    image->SetEnabled(!inView);
    if (inView) return Self()->SetRotation(LookAt2D(Self()->Position(), screenPoint));

    const Rect area = CalRectByCanvas(*canvas, tempTrans->SizeDelta());
    Self()->SetPosition(Vector3(GetClampPos(screenPoint, area), 0));
    anchoredPosition = area.Center();
    Self()->SetRotation(LookAt2D(anchoredPosition, screenPoint));
}

Vector2 UIArrow::SetScreenPointBeforeCam(const Camera& camera, const SceneObject& target) {
    constexpr float kMinDepth = 1e-3f;  // What lies exactly beside the camera has no place on the screen.
    const Pose eye = camera.Self()->WorldPose();
    Vector3 seen = eye.Inverse() * target.Position();
    // Depth 5 stays 5, but -5 becomes 0.05: a target behind is moved just in front, which throws
    // its screen point far out on its own side instead of mirroring it.
    seen.z = std::max({seen.z, -seen.z / 100, kMinDepth});
    return camera.WorldToScreen(eye * seen);
}

// Projects the target itself, since the corrected point has a positive depth even for what lies
// behind.
bool UIArrow::IsObjectInCameraView() const {
    const Vector3 point = Camera::Main()->WorldToScreen(target->Position());
    return point.z > 0 && Rect{Vector2(1), ScreenSize() - 1}.Contains(point);
}

Rect UIArrow::CalRectByCanvas(const Canvas& canvas, Vector2 size) {
    const Rect whole = canvas.Get<Rectangle>()->LocalRect();
    const auto inPixels = [&](Vector2 point) { return canvas.Self()->PointToWorld(Vector3(point, 0)); };
    // Half the arrow's size is kept free at each edge: a canvas from -500 to 500 leaves an arrow
    // of 100 the range -450 to 450.
    return {inPixels(whole.min + size / 2.0f), inPixels(whole.max - size / 2.0f)};
}

Vector2 UIArrow::GetClampPos(Vector2 point, const Rect& area) {
    return glm::clamp(point, area.min, area.max);
}

Quaternion UIArrow::LookAt2D(Vector2 from, Vector2 to) {
    // A target straight above lies at 90 degrees and gives no rotation, so the unturned picture
    // has to point up.
    return AngleAxis(DirectionDegrees(to - from) - 90, kForward);
}

}  // namespace arshow
