/*
 * Lays out a tree of widgets, paints them and finds which one a finger is on. LayOut() walks down
 * from the canvas's object and notes each live graphic with its mapping, rectangle, window and
 * alpha, parents first. Paint() goes through that list forwards and HitAt() backwards, so what is
 * painted last is touched first. Both see the widgets as they stood at the last LayOut(). Screen
 * canvases use pixels as world positions, while world canvases are reached through the main
 * camera.
 */
#include "widgets/Canvas.h"

#include <algorithm>
#include <ranges>

#include "render/Graphics.h"
#include "widgets/LayoutGroup.h"
#include "widgets/Scroller.h"

namespace arshow {
namespace {

/// How far before a screen canvas its lines of sight begin.
constexpr float kSightLength = 1000;

/// The inverse of a widget's mapping, also when that has no depth. Not finite when it has no area.
Matrix InverseOfFlat(Matrix mapping) {
    // The depth axis is replaced by one square to the other two, since a depth scale of zero would
    // leave no inverse. Without area this axis is zero too, and the inverse is not finite.
    mapping[2] = Vector4(glm::cross(Vector3(mapping[0]), Vector3(mapping[1])), 0);
    return glm::inverse(mapping);
}

/// How far along a ray it meets the visible part of a widget's front.
std::optional<float> DistanceTo(const Placement& placement, const Ray& ray, bool frontOnly) {
    const auto distance = DistanceToFace(ray, placement.toWorld);
    if (!distance) return {};
    const Matrix toLocal = InverseOfFlat(placement.toWorld);
    // The front faces -z, so a ray that meets it must run towards +z in the widget's own space.
    if (frontOnly && (toLocal * Vector4(ray.direction, 0)).z <= 0) return {};
    const Vector2 point = toLocal * Vector4(ray.At(*distance), 1);
    const bool inside =
        placement.rect.Contains(point) && (!placement.window || placement.window->Contains(point));
    return inside ? distance : std::nullopt;
}

}  // namespace

void Canvas::Fields(FieldList& fields) {
    Drawable::Fields(fields);
    fields.Add("space", space).Add("referenceSize", referenceSize).Add("order", order);
}

Ref<Camera> Canvas::WorldCamera() const { return space == CanvasSpace::World ? Camera::Main() : nullptr; }

void Canvas::Awake() {
    plain = MakeFlatMaterial();
    GetOrAdd<Rectangle>()->PlaceWithChildren();
}

float Canvas::PixelsPerUnit() const {
    if (referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    const Vector2 screen = ScreenSize();
    // A 1920 by 1080 screen turns a reference of 720 by 1280 into 1280 by 720, for a scale of 1.5.
    // On 1080 by 2400 nothing is turned, and the smaller of 1.5 and 1.875 is taken, so the whole
    // reference size fits.
    const bool turned = (screen.x > screen.y) != (referenceSize.x > referenceSize.y);
    const Vector2 room = screen / (turned ? Vector2(referenceSize.y, referenceSize.x) : referenceSize);
    return std::min(room.x, room.y);
}

Vector2 Canvas::FitToScreen() {
    const Vector2 screen = ScreenSize();
    const float scale = PixelsPerUnit();
    const auto object = Self();
    const Vector3 center(screen / 2.0f, 0);
    if (object->LocalToWorld() != Compose(center, {}, Vector3(scale))) {
        const auto parent = object->Parent();
        // Divides out the parent's scale: to reach 1.5 under a parent scaled by 0.5, the local
        // scale must be 3. A parent scaled to zero gives no finite answer, and the old scale
        // stays.
        const Vector3 local = scale / (parent ? parent->WorldScale() : Vector3(1));
        object->SetWorldPose({center, {}});
        if (IsFinite(local)) object->SetLocalScale(local);
    }
    // At least the reference size, and longer one way when the shapes differ: 1080 by 2400 at 1.5
    // gives 720 by 1600.
    return screen / scale;
}

void Canvas::LayOut() {
    shown.clear();
    const Rect rect = Get<Rectangle>()->LocalRect();
    // Not the object's own mapping, which a flattened or sheared parent would spoil.
    const Matrix overScreen = Compose({Vector2(ScreenSize()) / 2.0f, 0}, {}, Vector3(PixelsPerUnit()));
    LayOut(*Self(), {space == CanvasSpace::Screen ? overScreen : Self()->LocalToWorld(), rect});
}

void Canvas::LayOut(const SceneObject& object, Placement placement) {
    // `placement` is a copy for this branch of the tree, so alphas multiply on the way down and
    // never reach siblings. A group of 0.5 within another of 0.5 gives 0.25.
    if (const auto group = object.Find<CanvasGroup>(); group && group->IsEnabled())
        placement.alpha *= group->alpha;
    // Set before the graphics are noted, so those on the scroller's own object carry the window
    // too.
    if (const auto scroller = object.Find<Scroller>(); scroller && scroller->window) {
        placement.window = scroller->View();
    }
    for (const auto& graphic : object.FindAll<Graphic>()) {
        if (graphic->IsLive()) shown.push_back({graphic, placement});
    }

    LayoutGroup::Share(object, placement.rect);
    for (const auto& child : object.Children()) {
        // A child with a canvas of its own is left out with everything below it, or its widgets
        // would be noted by both canvases.
        if (!child->IsActive() || child->Find<Canvas>()) continue;
        const auto area = child->Find<Rectangle>();
        if (area) area->Place(placement.rect);
        const Matrix toParent = Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        Placement inner{placement.toWorld * toParent, area ? area->rect : Rect(), placement.alpha};
        // The window is kept in the coordinates of the widget it applies to. For a child moved 10
        // to the right, a window from 0 to 100 becomes -10 to 90.
        if (placement.window) inner.window = Mapped(*placement.window, InverseOfFlat(toParent));
        LayOut(*child, inner);
    }
}

std::optional<Ray> Canvas::ScreenRay(Vector2 point) const {
    if (space == CanvasSpace::Screen) return Ray{{point, -kSightLength}, kForward};
    const auto camera = WorldCamera();
    if (!camera) return {};
    return camera->ScreenRay(point);
}

std::optional<Canvas::Hit> Canvas::HitAt(Vector2 point) const {
    const auto ray = ScreenRay(point);
    const bool inWorld = space == CanvasSpace::World;
    // A world canvas on a layer that the camera does not draw cannot be touched. Having a ray
    // there means that there is a camera, so WorldCamera() needs no test of its own.
    if (!ray || (inWorld && !(WorldCamera()->cullingMask >> Self()->layer & 1))) return {};
    for (const auto& each : std::views::reverse(shown)) {
        // A graphic may have gone since the layout, so its reference is tested here and in
        // Paint().
        if (!each.graphic || !each.graphic->catchesTouches) continue;
        if (const auto distance = DistanceTo(each.placement, *ray, inWorld)) {
            return Hit{each.graphic, inWorld ? *distance : 0};
        }
    }
    return {};
}

void Canvas::Draw(DrawList& list) {
    if (space == CanvasSpace::World) list.AddLayered(Paint(), Self()->Position());
}

void Canvas::DrawOverlay(DrawList& list) {
    if (space != CanvasSpace::Screen) return;
    for (DrawItem& item : Paint()) list.Add(std::move(item));
}

std::vector<DrawItem> Canvas::Paint() {
    std::vector<DrawItem> items;
    for (const auto& [graphic, placement] : shown) {
        Painter painter(items, plain, placement);
        if (graphic) graphic->Paint(painter);
    }
    return items;
}

void CanvasGroup::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("alpha", alpha).Add("interactable", interactable);
}

}  // namespace arshow
