#pragma once

#include <optional>

#include "scene/Component.h"

namespace arshow {

/// Gives an object on a canvas its place and size. The anchors are points of the parent's rectangle, from (0,
/// 0) at its lower left to (1, 1); the rectangle spans them, grown by `sizeDelta`, and its pivot is the
/// object's origin. The object's local position is where the pivot lies: moving the object moves the anchored
/// position, and a parent that changes size carries its children along. In a template: "anchorMin",
/// "anchorMax", "anchor" (both at once), "pivot", "position" (anchored) and "size" (the delta).
/// What it tells is up to date whenever it is asked, also on a hidden object.
class Rectangle final : public Component {
public:
    void Fields(FieldList& fields) override;

    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const;
    void SetPivot(Vector2 value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 value);
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 size);
    /// Sets the delta that gives it this size, whatever its anchors span.
    void SetSize(Vector2 size);

    /// In the object's own space.
    Rect LocalRect() const;

    /// Where a screen point falls on the rectangle's plane, through its canvas's camera if that has one.
    std::optional<Vector2> ScreenToLocal(Vector2 point) const;
    std::optional<Vector3> ScreenToWorld(Vector2 point) const;
    /// The screen point of a point of the canvas's world.
    Vector2 WorldToScreen(Vector3 point) const;
    Vector2 ScreenCenter() const;

protected:
    void Awake() override;

private:
    friend class Canvas;
    friend class LayoutGroup;

    /// Itself, brought up to date after all that it depends on above it.
    Rectangle& Current() const;
    /// Brings it up to date within a parent's rectangle that is so already.
    void Place(const Rect& parent);
    void PlaceWithChildren();
    static void PlaceAllBelow(const SceneObject& object, const Rect& rect);
    /// Stretches it over a part of its parent, given from the parent's lower-left corner.
    void Fill(const Rect& part);

    std::optional<Vector2> anchor;
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    /// Without one, the object's local position is taken.
    std::optional<Vector2> position;
    Vector2 sizeDelta;

    Rect rect;
    /// Where it last put its object, to notice that something else has moved that.
    std::optional<Vector2> placedAt;
};

/// How far ahead a ray meets the xy plane of a space, if it does.
std::optional<float> DistanceToFace(const Ray& ray, const Matrix& toWorld);

}  // namespace arshow
