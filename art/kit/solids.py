"""The shapes that models are built from.

Solids are centred on the origin. Round ones stand along y; flat ones face the viewer at -z.
`.rotate(x=90)` lays a flat one face up, and `.rotate(x=-90)` points a round one at the viewer.
"""
import numpy as np

from . import glyphs, outlines
from .shape import Patch, Shape, join, unit


def surface(grid, uvs=None):
    """A sheet through points[row][column]; from the front, rows go up and columns go right."""
    grid = np.asarray(grid, float)
    if uvs is None:
        uvs = np.stack(np.meshgrid(*(np.linspace(0, 1, n) for n in grid.shape[1::-1])), -1)

    def triangles(values):
        a, b, c, d = values[:-1, :-1], values[1:, :-1], values[1:, 1:], values[:-1, 1:]
        return np.stack([a, b, c, a, c, d], 2).reshape(-1, 3, values.shape[-1])
    return Shape.of(triangles(grid), triangles(uvs)).smooth()


def quad(width, height):
    """A one-sided rectangle that shows a whole texture: a decal, a label, a picture."""
    return surface([[(x * width, y * height, 0) for x in (-0.5, 0.5)] for y in (-0.5, 0.5)])


def disc(radius, sides=32):
    """A one-sided circle that shows the middle of a texture: a dial's face, a record's label."""
    return _face(outlines.triangulate(np.array(outlines.circle(radius, sides))))


def box(width, height, depth, bevel=0, steps=2):
    """A box whose edges are rounded by the radius `bevel`. Each side shows a whole texture."""
    def side(across, up, out):
        half = np.array([across, up, out]) / 2
        if not bevel:
            return quad(across, up).move(z=-half[2])
        core = np.maximum(half - bevel, 0)
        rim = bevel * np.tan(np.linspace(0, np.pi / 4, steps + 1))
        x, y = np.meshgrid(*(np.concatenate([-c - rim[::-1], c + rim]) for c in core[:2]))
        points = np.stack([x, y, np.full_like(x, -core[2] - bevel)], -1)
        sheet = surface(points, points[..., :2] / (across, up) + 0.5).patches[0]
        inner = np.clip(sheet.points, -core, core)
        normals = unit(sheet.points - inner)
        return Shape([Patch(inner + normals * bevel, normals, sheet.uvs)])
    return (side(width, height, depth).around(2) + side(depth, height, width).rotate(y=90).around(2)
            + side(width, depth, height).rotate(x=90).around(2, "x"))


def lathe(profile, sides=24, start=0, end=360, crease=40):
    """Spins (radius, y) points about y. List them from the bottom up the outside, and on down the
    inside if there is one; radius 0 closes an end. Angles start at +z; a texture's middle faces -z."""
    radius, y = np.array(profile, float).T[..., None]
    angles = np.radians(np.linspace(start, end, sides + 1))
    grid = np.stack([-radius * np.sin(angles), y + 0 * angles, radius * np.cos(angles)], -1)
    along = np.append(0, np.linalg.norm(np.diff(profile, axis=0), axis=1).cumsum())
    uvs = np.stack(np.meshgrid(np.linspace(0, 1, sides + 1), along / along[-1]), -1)
    return surface(grid, uvs).smooth(crease)


def cylinder(radius, height, top=None, bevel=0, sides=24):
    """A cylinder, tapering to the radius `top` if that is given, its rims cut by `bevel`."""
    top, y = radius if top is None else top, height / 2
    return lathe([(0, -y), (radius - bevel, -y), (radius, bevel - y),
                  (top, y - bevel), (max(top - bevel, 0), y), (0, y)], sides)


def cone(radius, height, sides=24):
    return cylinder(radius, height, top=0, sides=sides)


def sphere(radius, sides=20):
    return lathe(outlines.arc(radius, -90, 90, sides // 2), sides, crease=180)


def torus(radius, thickness, start=0, end=360, sides=28, tube_sides=10):
    """A ring lying flat, or an arc of it. `thickness` is the radius of its tube."""
    return lathe(outlines.arc(thickness, -180, 180, tube_sides, (radius, 0)), sides, start, end, 100)


def tube(path, radius, sides=8):
    """A rod with closed ends along 3D points (see `spline`); `radius` is a number or one per point."""
    path = np.array(path, float)
    tangents = unit(np.gradient(path, axis=0))
    across = np.eye(3)[np.abs(tangents[0]).argmin()]
    angles = np.linspace(0, 2 * np.pi, sides + 1)[:, None]
    rings = []
    for point, tangent, size in zip(path, tangents, np.broadcast_to(radius, len(path))):
        across = unit(across - tangent * (across @ tangent))
        rings.append(point + size * (across * np.cos(angles) + np.cross(across, tangent) * np.sin(angles)))
    return surface([[path[0]] * (sides + 1), *rings, [path[-1]] * (sides + 1)]).smooth(75)


def rock(radius, seed=0, sides=8):
    """A faceted boulder; each seed gives another."""
    return sphere(radius, sides).roughen(radius * 0.17, radius * 0.8, seed).flat()


def extrude(outline, depth, holes=(), bevel=0):
    """A plate with an (x, y) outline, `depth` thick along z, its edges cut by `bevel`."""
    loops = [_wound(outline, 1)] + [_wound(hole, -1) for hole in holes]
    insets = [_inset(loop, bevel) for loop in loops]
    z = depth / 2
    front = _face(outlines.triangulate(insets[0], insets[1:])).move(z=-z)
    walls = (surface([[(*point, level) for point in [*ring, ring[0]]] for ring, level in
                      [(inset, z), (loop, z - bevel), (loop, bevel - z), (inset, -z)]])
             for loop, inset in zip(loops, insets))
    return front + front.mirror("z") + join(walls)


def text(words, height, depth):
    """Raised, centred lettering, Latin or Chinese, whose digits are `height` tall."""
    letters, holes = [], []
    # Smallest first, so that a hole goes to the nearest outline around it.
    for loop in sorted(glyphs.trace(words), key=lambda loop: abs(outlines.area(loop))):
        if outlines.area(loop) < 0:
            holes.append(loop)
        else:
            letters.append(extrude(loop, 1, [hole for hole in holes if outlines.contains(loop, hole[0])]))
            holes = [hole for hole in holes if not outlines.contains(loop, hole[0])]
    return join(letters).centred().scale(height, height, depth)


def _face(triangles):
    low, high = triangles.min((0, 1)), triangles.max((0, 1))
    clockwise = triangles[:, ::-1]
    return Shape.of(np.pad(clockwise, [(0, 0), (0, 0), (0, 1)]), (clockwise - low) / (high - low))


def _wound(outline, sign):
    loop = np.array(outline, float)
    loop = loop[np.linalg.norm(loop - np.roll(loop, 1, 0), axis=1) > 1e-9]
    return loop if outlines.area(loop) * sign > 0 else loop[::-1]


def _inset(loop, distance):
    after = unit(np.roll(loop, -1, 0) - loop) @ [[0, 1], [-1, 0]]
    before = np.roll(after, 1, 0)
    return loop + distance * (before + after) / np.maximum(1 + (before * after).sum(1, keepdims=True), 0.1)
