"""Flat outlines and paths, as lists of points, for `extrude`, `lathe` and `tube`."""
import numpy as np


def arc(radius, start, end, steps=12, centre=(0, 0)):
    """Points from `start` to `end` degrees, counted from +x toward +y."""
    return [(centre[0] + radius * np.cos(a), centre[1] + radius * np.sin(a))
            for a in np.radians(np.linspace(start, end, steps + 1))]


def circle(radius, sides=24, centre=(0, 0)):
    return arc(radius, 0, 360, sides, centre)[:-1]


def rounded_rectangle(width, height, radius, steps=4):
    x, y = width / 2 - radius, height / 2 - radius
    centres = [(x, y), (-x, y), (-x, -y), (x, -y)]
    return [p for i, c in enumerate(centres) for p in arc(radius, 90 * i, 90 * i + 90, steps, c)]


def star(outer, inner, points=5):
    """A star with one tip straight up."""
    corners = arc(1, 90, 450, 2 * points)[:-1]
    return [tuple(np.multiply(p, inner if i % 2 else outer)) for i, p in enumerate(corners)]


def spline(points, steps=6):
    """A smooth curve through 2D or 3D points, with `steps` pieces between neighbours."""
    p = np.array([points[0], *points, points[-1]], float)
    curve = [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
             for a, b, c, d in zip(p, p[1:], p[2:], p[3:]) for t in np.arange(steps) / steps]
    return [tuple(point) for point in curve + [p[-1]]]


def area(outline):
    """Positive when the outline runs counter-clockwise."""
    return np.cross(outline, np.roll(outline, -1, 0)).sum() / 2


def contains(outline, point):
    a, b = outline - point, np.roll(outline, -1, 0) - point
    return abs(np.arctan2(np.cross(a, b), (a * b).sum(1)).sum()) > np.pi


def triangulate(outline, holes=()):
    """The counter-clockwise triangles that fill a counter-clockwise outline less clockwise holes."""
    ring = outline
    holes = sorted(holes, key=lambda hole: hole[:, 0].max())
    while holes:
        ring = _bridge(ring, holes.pop(), holes)
    triangles = []
    while len(ring) > 2:
        corners = np.stack([np.roll(ring, 1, 0), ring, np.roll(ring, -1, 0)], 1)
        shortest_first = np.linalg.norm(corners[:, 0] - corners[:, 2], axis=1).argsort(kind="stable")
        ear = next((i for i in shortest_first if _is_ear(corners[i], ring)), None)
        if ear is None:
            if abs(area(ring)) > 1e-6 * area(outline):
                raise ValueError("the outline crosses itself or a hole")
            break
        triangles.append(corners[ear])
        ring = np.delete(ring, ear, 0)
    return np.array(triangles)


def _is_ear(triangle, ring):
    others = ring[~(ring[:, None] == triangle).all(2).any(1)]
    sides = np.cross(np.roll(triangle, -1, 0) - triangle, others[:, None] - triangle)
    return area(triangle) > 1e-14 and not (sides >= -1e-14).all(1).any()


def _bridge(ring, hole, other_holes):
    """Cuts from the hole's rightmost point to the nearest point of the ring in plain sight."""
    hole = np.roll(hole, -hole[:, 0].argmax(), 0)
    loops = [ring, hole, *other_holes]
    a, b = np.concatenate(loops), np.concatenate([np.roll(loop, -1, 0) for loop in loops])
    start = hole[0]
    for i in np.linalg.norm(ring - start, axis=1).argsort(kind="stable"):
        cut, before, after = ring[i] - start, ring[i] - ring[i - 1], ring[(i + 1) % len(ring)] - ring[i]
        inward = all if np.cross(before, after) > 0 else any
        crossed = ((np.cross(cut, a - start) * np.cross(cut, b - start) < 0)
                   & (np.cross(b - a, start - a) * np.cross(b - a, ring[i] - a) < 0))
        if cut[0] >= 0 and inward(np.cross(cut, [before, after]) > 0) and not crossed.any():
            return np.concatenate([ring[:i + 1], hole, hole[:1], ring[i:]])
    raise ValueError("a hole lies outside the outline")
