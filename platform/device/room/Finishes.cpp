/*
 * Paints the floor, walls and ceiling of a room from chance patterns, in metres from a corner of
 * each surface. Each finish lays a flat ground first and then adds mottling, stains, joints and
 * shadows, so later strokes cover earlier ones and their order matters. Lengths, colours and
 * places come from the dice passed in, and a draw added or removed shifts those that follow.
 * Surfaces are divided into rows, and rows into spans, by the same cutting routine.
 */
#include "device/room/Finishes.h"

#include <algorithm>
#include <cmath>

#include "device/room/Painting.h"

namespace arshow {
namespace {

constexpr float kSkirtingHeight = 0.1f;
constexpr float kWainscotHeight = 0.8f;
constexpr float kRailHeight = 0.04f;
constexpr float kJoint = 0.01f;

constexpr Color kOaks[] = {Color::FromBytes(196, 154, 108), Color::FromBytes(184, 140, 96),
                           Color::FromBytes(205, 167, 122), Color::FromBytes(174, 130, 90)};
constexpr Color kStones[] = {Color::FromBytes(236, 229, 216), Color::FromBytes(230, 221, 205),
                             Color::FromBytes(238, 233, 224), Color::FromBytes(224, 212, 194),
                             Color::FromBytes(226, 222, 214)};
constexpr Color kChips[] = {Color::FromBytes(214, 214, 200), Color::FromBytes(168, 184, 174),
                            Color::FromBytes(74, 98, 96),    Color::FromBytes(92, 118, 114),
                            Color::FromBytes(190, 160, 128), Color::FromBytes(150, 170, 162)};
constexpr Color kMortar = Color::FromBytes(196, 187, 172);
constexpr Color kTerrazzo = Color::FromBytes(120, 144, 138);
constexpr Color kPlaster = Color::FromBytes(244, 241, 235);

/// Cuts a stretch into pieces of chance lengths. The first is cut short, as a craftsman staggers joints.
std::vector<Vector2> Pieces(float from, float to, float shortest, float longest, Dice& dice) {
    std::vector<Vector2> pieces;
    // Ends drawn at 0.3, 0.75 and 1.2 on a stretch from 0 to 1 give the pieces 0 to 0.3, 0.3 to
    // 0.75 and 0.75 to 1. The last is cut off at the end and may be shorter than the shortest
    // length, which must be above zero for the loop to advance.
    for (float end = from + dice.Between(shortest / 3, longest); from < to;
         end += dice.Between(shortest, longest)) {
        pieces.emplace_back(from, std::min(end, to));
        from = end;
    }
    return pieces;
}

int CountFor(Rect area, float perSquareMetre) { return int(area.Size().x * area.Size().y * perSquareMetre); }

Rect Band(const SurfacePainter& painter, float bottom, float top) {
    return {{0, bottom}, {painter.Area().max.x, top}};
}

void PaintBoard(SurfacePainter& painter, Dice& dice, Rect board) {
    painter.Fill(board, dice.Vary(dice.Pick(kOaks), 0.06f));
    painter.Mottle(board, {0.012f, 0.2f}, 0.09f, dice);
    painter.Mottle(board, {0.05f, 0.3f}, 0.08f, dice);
    // Each knot is followed by another with a chance of 0.6, which makes 1.5 to a board on
    // average. A faint halo, drawn out along the grain, goes under a small dark core.
    while (dice.Chance(0.6f)) {
        const Vector2 knot = dice.Within(board);
        const float radius = dice.Between(0.01f, 0.024f);
        painter.Stain(knot, Vector2(2, 6) * radius, 0.14f);
        painter.Stain(knot, Vector2(1, 1.5f) * radius, 0.4f);
    }
    // Only the two low edges are darkened, because the neighbouring boards bring the joints on the
    // other sides.
    painter.Lighten({board.min, {board.min.x + kJoint, board.max.y}}, -0.25f);
    painter.Lighten({board.min, {board.max.x, board.min.y + kJoint}}, -0.32f);
}

void PaintStonework(SurfacePainter& painter, Dice& dice, Rect area) {
    painter.Fill(area, kMortar);
    for (const Vector2& course : Pieces(area.min.y, area.max.y, 0.09f, 0.22f, dice)) {
        for (const Vector2& span : Pieces(area.min.x, area.max.x, 0.2f, 0.6f, dice)) {
            // The low edges are moved in by one joint, so the mortar beneath shows there: a span
            // from 0 to 0.4 in a course from 1 to 1.2 gives a stone from 0.01 to 0.4 and from 1.01
            // to 1.2.
            const Rect stone{Vector2(span.x, course.x) + kJoint, {span.y, course.y}};
            painter.Fill(stone, dice.Vary(dice.Pick(kStones), 0.03f));
        }
    }
    painter.Mottle(area, {0.2f, 0.12f}, 0.03f, dice);
    painter.Mottle(area, {0.06f, 0.035f}, 0.03f, dice);
    painter.Mottle(area, {0.02f, 0.015f}, 0.02f, dice);
    for (int pits = CountFor(area, 70); pits > 0; --pits) {
        const Vector2 at = dice.Within(area);
        // The rectangle serves as a range of sizes here: 0.01 to 0.035 across and 0.007 to 0.014
        // up.
        const Vector2 radii = dice.Within({{0.01f, 0.007f}, {0.035f, 0.014f}});
        painter.Stain(at, radii, dice.Between(0.06f, 0.2f));
    }
}

void PaintTerrazzo(SurfacePainter& painter, Dice& dice, Rect area) {
    painter.Fill(area, kTerrazzo);
    painter.Mottle(area, {0.1f, 0.1f}, 0.04f, dice);
    for (int chips = CountFor(area, 260); chips > 0; --chips) {
        const Vector2 center = dice.Within(area);
        // The fifth power keeps most chips small: a draw of 0.5 gives a radius of about 0.006, and
        // only a draw near 1 comes close to 0.035.
        const float radius = 0.005f + 0.03f * std::pow(dice.Between(0, 1), 5.0f);
        std::vector<Vector2> corners;
        const float first = dice.Between(0, 360);
        // Steps of 45 to 115 degrees, stopped short of 320, give three to eight corners. They lie
        // on a circle in order, so the chip is convex, and the gap that closes it is more than 40
        // degrees.
        for (float angle = first; angle < first + 320; angle += dice.Between(45, 115)) {
            corners.push_back(center + radius * Vector2(AngleAxis(angle, kForward) * kRight));
        }
        painter.Polygon(corners, dice.Pick(kChips));
    }
}

/// A level strip of oak that stands out from the wall.
void PaintMoulding(SurfacePainter& painter, Dice& dice, float bottom, float height) {
    const float top = bottom + height;
    painter.Fill(Band(painter, bottom, top), kOaks[3]);
    painter.Mottle(Band(painter, bottom, top), {0.3f, 0.012f}, 0.08f, dice);
    painter.Lighten(Band(painter, top - kJoint, top), 0.16f);
    // The shadow falls on what lies beneath the strip, so that has to be painted already. For the
    // skirting, which starts at 0, it lies below the wall's edge.
    painter.Lighten(Band(painter, bottom - 2 * kJoint, bottom), -0.2f);
}

void HangPaintings(SurfacePainter& painter, Dice& dice, std::span<const Rect> taken) {
    // The middle of a wall is left for posters and for what a show puts there.
    constexpr float kClearMiddle = 1.1f, kMargin = 0.25f, kEyeHeight = 1.65f;
    const Vector2 wall = painter.Area().max;
    for (const float side : {-1.0f, 1.0f}) {
        // Works outward from the middle, with the distance covered so far. On a wall 6 wide, a
        // painting 0.8 wide at 1.2 is centred 1.6 from the middle; a wall narrower than 3.8 has
        // room for none.
        for (float reached = kClearMiddle + dice.Between(0, 0.3f);;) {
            const Vector2 size = dice.Within({{0.55f, 0.6f}, {1.0f, 1.0f}});
            if (reached + size.x + kMargin > wall.x / 2) break;
            const Vector2 center{wall.x / 2 + side * (reached + size.x / 2), kEyeHeight};
            const Rect frame{center - size / 2.0f, center + size / 2.0f};
            const auto crowds = [&](Rect other) {
                // Growing the other rectangle by half the painting's size and the margin turns the
                // test of two rectangles into a test of one point.
                return Rect{other.min - size / 2.0f - kMargin, other.max + size / 2.0f + kMargin}.Contains(
                    center);
            };
            // Each has dice of its own, so that leaving one out changes no other.
            Dice own(dice.Seed());
            // The height of the wall counts too: at eye height, a painting 1 high reaches 2.15 and
            // is left out on a wall 2.1 high.
            if (frame.max.y < wall.y && std::ranges::none_of(taken, crowds))
                PaintPainting(painter, own, frame);
            reached += size.x + dice.Between(0.4f, 0.7f);
        }
    }
}

}  // namespace

void PaintFloor(SurfacePainter& painter, Dice& dice) {
    const Vector2 size = painter.Area().max;
    for (const Vector2& row : Pieces(0, size.x, 0.11f, 0.22f, dice)) {
        // Each row is cut afresh, so the ends of neighbouring boards do not line up.
        for (const Vector2& span : Pieces(0, size.y, 0.5f, 1.5f, dice)) {
            PaintBoard(painter, dice, {{row.x, span.x}, {row.y, span.y}});
        }
    }
    painter.Mottle(painter.Area(), {0.025f, 0.04f}, 0.035f, dice);
}

void PaintWall(SurfacePainter& painter, Dice& dice, std::span<const Rect> taken) {
    PaintTerrazzo(painter, dice, Band(painter, kSkirtingHeight, kWainscotHeight));
    PaintStonework(painter, dice, Band(painter, kWainscotHeight + kRailHeight, painter.Area().max.y));
    // The mouldings come after the terrazzo and the stonework, as the rail casts its shadow on the
    // terrazzo, and the paintings go on top of the finished wall.
    PaintMoulding(painter, dice, 0, kSkirtingHeight);
    PaintMoulding(painter, dice, kWainscotHeight, kRailHeight);
    HangPaintings(painter, dice, taken);
}

void PaintCeiling(SurfacePainter& painter, Dice& dice) {
    constexpr float kBeamWidth = 0.14f, kLampRadius = 0.06f;
    const Vector2 size = painter.Area().max;
    painter.Fill(painter.Area(), kPlaster);
    for (const Vector2& bay : Pieces(0, size.y, 0.9f, 1.3f, dice)) {
        const Rect beam = Band(painter, bay.y - kBeamWidth, bay.y);
        // The shadow is 0.04 larger than the beam on each side and is painted first, so only its
        // rim stays visible.
        painter.Lighten({beam.min - 0.04f, beam.max + 0.04f}, -0.08f);
        painter.Fill(beam, dice.Vary(dice.Pick(kOaks), 0.05f));
        painter.Mottle(beam, {0.3f, 0.02f}, 0.1f, dice);
        // A bay shorter than 0.56, as the first or the last may be, gets its beam but no lamps.
        if (bay.y - bay.x < 4 * kBeamWidth) continue;
        for (const Vector2& span : Pieces(0, size.x, 1.4f, 2.0f, dice)) {
            // Centred in the open part of the bay: with a bay from 1 to 2.1 the beam starts at
            // 1.96, and the lamps sit at 1.48.
            const Vector2 lamp = Rect{{span.x, bay.x}, {span.y, beam.min.y}}.Center();
            painter.Disc(lamp, 1.3f * kLampRadius, kMortar);
            painter.Disc(lamp, kLampRadius, kWhite);
        }
    }
}

}  // namespace arshow
