/*
 * Works out a rectangle from its parent's and keeps it in step with its object's local position.
 * Before answering or changing, most methods bring the rectangle up to date through its ancestors,
 * from the top down. Changes that can affect the size then place everything below as well. The
 * last place given to the object is remembered, which tells a move made elsewhere from one made
 * here.
 */
#include "widgets/Rectangle.h"

#include <utility>

#include "widgets/Canvas.h"
#include "widgets/LayoutGroup.h"

namespace arshow {

void Rectangle::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Add("anchor", anchor)
        .Add("anchorMin", anchorMin)
        .Add("anchorMax", anchorMax)
        .Add("pivot", pivot)
        .Add("position", position)
        .Add("size", sizeDelta);
}

void Rectangle::SetAnchors(Vector2 min, Vector2 max) {
    // Bringing it up to date first uses up a waiting `anchor`, which would otherwise overwrite the
    // new anchors at the next placing.
    Current().anchorMin = min;
    anchorMax = max;
    PlaceWithChildren();
}

Vector2 Rectangle::Pivot() const { return pivot; }

void Rectangle::SetPivot(Vector2 value) {
    Current().pivot = value;
    PlaceWithChildren();
}

Vector2 Rectangle::AnchoredPosition() const { return Current().position.value(); }

void Rectangle::SetAnchoredPosition(Vector2 value) {
    // The first refresh takes in any outside move, which would otherwise replace the new value;
    // the second moves the object. The size stays the same, so nothing below needs placing.
    Current().position = value;
    Current();
}

Vector2 Rectangle::SizeDelta() const { return Current().sizeDelta; }

void Rectangle::SetSizeDelta(Vector2 size) {
    Current().sizeDelta = size;
    PlaceWithChildren();
}

// If the anchors span 200 and the delta is -20, the size is 180; asking for 100 gives a delta of
// -100.
void Rectangle::SetSize(Vector2 size) { SetSizeDelta(SizeDelta() + size - LocalRect().Size()); }

Rect Rectangle::LocalRect() const { return Current().rect; }

std::optional<Vector2> Rectangle::ScreenToLocal(Vector2 point) const {
    const auto world = ScreenToWorld(point);
    if (!world) return {};
    return Self()->PointToLocal(*world);
}

std::optional<Vector3> Rectangle::ScreenToWorld(Vector2 point) const {
    const auto canvas = Self()->FindAbove<Canvas>();
    const auto ray = canvas ? canvas->ScreenRay(point) : std::nullopt;
    if (!ray) return {};
    // The object must be placed before its matrix is read.
    const Matrix& toWorld = Current().Self()->LocalToWorld();
    const auto distance = DistanceToFace(*ray, toWorld);
    if (!distance) return {};
    return ray->At(*distance);
}

Vector2 Rectangle::WorldToScreen(Vector3 point) const {
    const auto canvas = Self()->FindAbove<Canvas>();
    const auto camera = canvas ? canvas->WorldCamera() : nullptr;
    return camera ? camera->WorldToScreen(point) : point;
}

Vector2 Rectangle::ScreenCenter() const {
    const Vector3 center(LocalRect().Center(), 0);
    return WorldToScreen(Self()->PointToWorld(center));
}

void Rectangle::Awake() {
    // One that a parent has placed already is not placed again with all that is below it.
    if (!placedAt) PlaceWithChildren();
}

Rectangle& Rectangle::Current() const {
    const auto self = Get<Rectangle>();
    const auto parent = Self()->Parent();
    Rect around;
    if (const auto above = parent ? parent->Find<Rectangle>() : nullptr) {
        around = above->LocalRect();
        // Sharing rewrites this rectangle's anchors, size and position, so it must come before the
        // placing below.
        LayoutGroup::Share(*parent, around);
    } else if (const auto further = parent ? parent->FindAbove<Rectangle>() : nullptr) {
        // A parent without a rectangle offers only a default one to anchor in, but the ancestors
        // still have to be in place for world positions to be right.
        further->Current();
    }
    self->Place(around);
    return *self;
}

void Rectangle::Place(const Rect& parent) {
    if (anchor) anchorMin = anchorMax = *std::exchange(anchor, std::nullopt);
    const auto object = Self();
    if (const auto canvas = Find<Canvas>(); canvas && canvas->space == CanvasSpace::Screen) {
        // A screen canvas takes its size from the screen and centres its rectangle on the origin,
        // whatever its anchors and pivot say.
        sizeDelta = canvas->FitToScreen();
        rect = {sizeDelta / -2.0f, sizeDelta / 2.0f};
        position = placedAt = object->LocalPosition();
        return;
    }

    // In a parent 400 wide, anchors at 0.25 and 0.75 with a delta of 20 give 220; a pivot of 0.5
    // then puts the sides at -110 and 110.
    const Vector2 size = parent.Size() * (anchorMax - anchorMin) + sizeDelta;
    rect = {-pivot * size, (1.0f - pivot) * size};

    const Vector2 origin = parent.min + parent.Size() * glm::mix(anchorMin, anchorMax, pivot);
    const Vector3 local = object->LocalPosition();
    if (!position) position = local;
    // The object is no longer where it was put, so its new place wins and becomes the anchored
    // position: with the origin at 50, an object moved to 80 gets 30. At a first placing there is
    // nothing to compare, and the anchored position wins.
    if (placedAt && *placedAt != Vector2(local)) {
        position = Vector2(local) - origin;
        placedAt = local;
    } else {
        placedAt = origin + *position;
        if (*placedAt != Vector2(local)) object->SetLocalPosition({*placedAt, local.z});
    }
}

void Rectangle::PlaceWithChildren() { PlaceAllBelow(*Self(), LocalRect()); }

void Rectangle::PlaceAllBelow(const SceneObject& object, const Rect& rect) {
    LayoutGroup::Share(object, rect);
    for (const auto& child : object.Children()) {
        const auto area = child->Find<Rectangle>();
        if (area) area->Place(rect);
        PlaceAllBelow(*child, area ? area->rect : Rect());
    }
}

void Rectangle::Fill(const Rect& part) {
    anchor.reset();
    anchorMin = anchorMax = {0, 0};
    sizeDelta = part.Size();
    position = part.min + pivot * sizeDelta;
    // Forgetting the last place makes the next placing move the object into its part, instead of
    // taking the difference for an outside move.
    placedAt.reset();
}

std::optional<float> DistanceToFace(const Ray& ray, const Matrix& toWorld) {
    const auto direction = [&](int axis) { return glm::normalize(Vector3(toWorld[axis])); };
    const Vector3 normal = glm::cross(direction(0), direction(1));
    // An axis scaled to zero cannot be normalized and leaves a normal that is not finite.
    if (!IsFinite(normal)) return {};
    return ray.DistanceToPlane(toWorld[3], normal);
}

}  // namespace arshow
