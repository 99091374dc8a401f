/*
 * Paints an abstract picture in layers, from the wall outward: a soft shadow, the frame, the
 * mount, then a canvas cut into fields that hold one shape each, and last a mottle over the
 * canvas. The order matters, because a later fill covers the colour and resets the tone beneath
 * it. The random choices come from one Dice in sequence, so an added or moved draw changes what is
 * painted after it.
 */
#include "device/room/Painting.h"

namespace arshow {
namespace {

constexpr Color kFrame = Color::FromBytes(58, 48, 42);
constexpr Color kMount = Color::FromBytes(250, 247, 240);
constexpr Color kPaints[] = {Color::FromBytes(200, 98, 66),   Color::FromBytes(228, 178, 84),
                             Color::FromBytes(44, 74, 104),   Color::FromBytes(104, 150, 144),
                             Color::FromBytes(238, 224, 198), Color::FromBytes(222, 160, 138)};

Rect Inset(Rect area, float by) { return {area.min + by, area.max - by}; }

/// A field of one colour with a disc or a triangle on it.
void PaintField(SurfacePainter& painter, Dice& dice, Rect field) {
    painter.Fill(field, dice.Vary(dice.Pick(kPaints), 0.05f));
    const Color paint = dice.Pick(kPaints);
    if (dice.Chance(0.5f)) {
        const float radius = glm::min(field.Size().x, field.Size().y) * dice.Between(0.25f, 0.45f);
        // The centre keeps a radius and 5 mm from the edges, so the disc stays inside: in a field
        // 0.2 wide with radius 0.08, it falls between 0.085 and 0.115.
        painter.Disc(dice.Within(Inset(field, radius + 0.005f)), radius, paint);
    } else {
        const Rect inner = Inset(field, 0.005f);
        const bool hanging = dice.Chance(0.5f);
        const float base = hanging ? inner.max.y : inner.min.y, tip = hanging ? inner.min.y : inner.max.y;
        const Vector2 corners[] = {{inner.min.x, base}, {inner.max.x, base}, {dice.Within(inner).x, tip}};
        painter.Polygon(corners, paint);
    }
}

/// Halves an area unevenly, again and again, down to fields about a hand wide.
void PaintFields(SurfacePainter& painter, Dice& dice, Rect area) {
    const int axis = area.Size().x > area.Size().y ? 0 : 1;
    // The limit is drawn anew for each area, so fields differ in size: a longer side under 0.2 is
    // never cut, and one over 0.4 is. A part keeps at most about 0.65 of the side cut, so the
    // recursion ends.
    if (area.Size()[axis] < dice.Between(0.2f, 0.4f)) return PaintField(painter, dice, area);
    Rect first = area, second = area;
    first.max[axis] = second.min[axis] = area.min[axis] + area.Size()[axis] * dice.Between(0.35f, 0.65f);
    PaintFields(painter, dice, first);
    PaintFields(painter, dice, second);
}

}  // namespace

void PaintPainting(SurfacePainter& painter, Dice& dice, Rect frame) {
    // The three areas overlap, so the wall is darkest near the frame and fades outward. The widest
    // reaches 15 mm to the left and right, 45 mm down and not at all above, as if lit from
    // overhead.
    for (const float spread : {0.01f, 0.02f, 0.03f}) {
        painter.Lighten({frame.min - Vector2(0.5f, 1.5f) * spread, frame.max + Vector2(spread / 2, 0)},
                        -0.08f);
    }
    painter.Fill(frame, kFrame);
    painter.Fill(Inset(frame, 0.02f), kMount);
    const Rect canvas = Inset(frame, dice.Between(0.06f, 0.1f));
    PaintFields(painter, dice, canvas);
    painter.Mottle(canvas, {0.03f, 0.03f}, 0.03f, dice);
}

}  // namespace arshow
