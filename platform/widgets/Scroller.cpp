/*
 * Slides its rectangle behind a window, by a finger or to reveal a part. Both work out a distance
 * in the object's own space and leave it to one method to limit and apply it.
 */
#include "widgets/Scroller.h"

#include <algorithm>

namespace arshow {

void Scroller::Fields(FieldList& fields) {
    Component::Fields(fields);
    fields.Require("window", window);
}

void Scroller::Reveal(const Rectangle& part) {
    const Rect wanted = InOwnSpace(part);
    const Rect view = View();
    SlideUp(std::max(view.min.y - wanted.min.y, 0.0f) + std::min(view.max.y - wanted.max.y, 0.0f));
}

Rect Scroller::View() const { return InOwnSpace(*window); }

void Scroller::OnBeginDrag(const Finger& finger) {
    grip = Get<Rectangle>()->ScreenToLocal(finger.startPosition).value_or(Vector2()).y;
}

void Scroller::OnDrag(const Finger& finger) {
    // The object's space moves along with it, so the difference is just what is left to slide
    // since the last call.
    if (const auto point = Get<Rectangle>()->ScreenToLocal(finger.position)) SlideUp(point->y - grip);
}

Rect Scroller::InOwnSpace(const Rectangle& other) const {
    const Rect rect = other.LocalRect();
    return Mapped(rect, Self()->WorldToLocal() * other.Self()->LocalToWorld());
}

void Scroller::SlideUp(float distance) {
    const auto area = Get<Rectangle>();
    const Rect own = area->LocalRect();
    const Rect view = View();
    const float lowest = view.max.y - own.max.y;
    const float highest = view.min.y - own.min.y;
    // A rectangle no taller than the window stays put, which also keeps the limits in order for
    // the clamp. One from 0 to 300 with a view from 100 to 200 may slide by -100 to 100.
    if (lowest >= highest) return;
    // The scale turns a distance in the object's space into one in its parent's, where the
    // anchored position counts.
    const float slide = std::clamp(distance, lowest, highest) * Self()->LocalScale().y;
    area->SetAnchoredPosition(area->AnchoredPosition() + Vector2(0, slide));
}

}  // namespace arshow
