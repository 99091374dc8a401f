"""Shapes: painted triangles. Every operation answers a new shape, so calls chain and parts are reused."""
from collections import defaultdict
from dataclasses import dataclass, replace

import numpy as np


def unit(vectors):
    return vectors / np.maximum(np.linalg.norm(vectors, axis=-1, keepdims=True), 1e-20)


def quaternion(x, y, z):
    """The (x, y, z, w) of Euler degrees applied z, then x, then y."""
    half = np.radians([x, y, z]) / 2
    (sx, sy, sz), (cx, cy, cz) = np.sin(half), np.cos(half)
    return np.array([cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
                     cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz])


def face_areas(points):
    """Each triangle's outward direction, as long as twice its area."""
    return np.cross(points[:, 1] - points[:, 0], points[:, 2] - points[:, 0])


@dataclass(frozen=True)
class Patch:
    """Triangles of one material. The arrays are indexed [triangle, corner, axis]; v runs upward."""
    points: np.ndarray
    normals: np.ndarray
    uvs: np.ndarray
    material: object = None

    def reversed(self):
        return Patch(self.points[:, ::-1], self.normals[:, ::-1], self.uvs[:, ::-1], self.material)


class Shape:
    def __init__(self, patches=()):
        self.patches = list(patches)

    @staticmethod
    def of(points, uvs=None):
        """A flat-shaded shape of triangles, each clockwise as seen from outside."""
        points = np.asarray(points, float)
        uvs = points[..., :2] if uvs is None else np.asarray(uvs, float)
        solid = np.linalg.norm(face_areas(points), axis=1) > 1e-14
        return Shape([Patch(points[solid], points[solid], uvs[solid])] if solid.any() else []).flat()

    def __add__(self, other):
        return Shape(self.patches + other.patches)

    def paint(self, material):
        """Gives `material` to everything that has none yet."""
        return self._each(lambda p: replace(p, material=p.material or material))

    def move(self, x=0, y=0, z=0):
        return self._each(lambda p: replace(p, points=p.points + (x, y, z)))

    def rotate(self, x=0, y=0, z=0):
        """Turns about the origin: +x tips up toward +z, +y turns +z toward +x, +z turns +x upward."""
        *axis, w = quaternion(x, y, z)
        twist = 2 * np.cross(axis, np.eye(3))
        return self._transform(np.eye(3) + w * twist + np.cross(axis, twist))

    def scale(self, x, y=None, z=None):
        """Scales about the origin by one factor or three."""
        return self._transform(np.diag([x, x, x] if y is None else [x, y, z]))

    def mirror(self, axis="x"):
        """The mirror image alone; `half + half.mirror()` is the whole."""
        return self.scale(*(-1 if name == axis else 1 for name in "xyz"))

    def around(self, count, axis="y"):
        """`count` copies spread evenly around an axis."""
        return join(self.rotate(**{axis: 360 * i / count}) for i in range(count))

    def inside_out(self):
        """Seen from within: for rooms and skies."""
        return self._each(lambda p: replace(p.reversed(), normals=-p.normals[:, ::-1]))

    def bounds(self):
        """The lowest and the highest corner."""
        points = np.concatenate([p.points for p in self.patches])
        return points.min((0, 1)), points.max((0, 1))

    def centred(self):
        return self.move(*-sum(self.bounds()) / 2)

    def warp(self, function):
        """Moves every point to `function(x, y, z)`, which is given and answers numpy arrays."""
        def moved(patch):
            axes = function(*np.moveaxis(patch.points, -1, 0))
            return replace(patch, points=np.stack(axes, -1))
        return self._each(moved).smooth()

    def roughen(self, amount, wavelength, seed=0):
        """Dents the surface by about `amount`, with bumps about `wavelength` apart."""
        random = np.random.RandomState(seed)
        waves = random.normal(size=(3, 12)) * np.pi / wavelength
        phases, pushes = random.uniform(0, 2 * np.pi, 12), random.normal(size=(12, 3)) * amount / 3
        return self._each(
            lambda p: replace(p, points=p.points + np.sin(p.points @ waves + phases) @ pushes)).smooth()

    def flat(self):
        """Faceted shading."""
        return self._each(
            lambda p: replace(p, normals=np.repeat(unit(face_areas(p.points))[:, None], 3, 1)))

    def smooth(self, crease=40):
        """Smooth shading, but for edges that bend by more than `crease` degrees."""
        return self._each(lambda p: replace(p, normals=_smooth_normals(p.points, crease)))

    def project_uvs(self, tile=1):
        """Lays the texture on from the nearest of six sides, repeating every `tile` metres."""
        def projected(patch):
            facing = np.abs(face_areas(patch.points)).argmax(1)
            axes = np.array([(2, 1), (0, 2), (0, 1)])[facing]
            return replace(patch, uvs=np.take_along_axis(patch.points, axes[:, None], 2) / tile)
        return self._each(projected)

    def _each(self, change):
        return Shape(map(change, self.patches))

    def _transform(self, matrix):
        normal_matrix = np.linalg.inv(matrix).T
        shape = self._each(
            lambda p: replace(p, points=p.points @ matrix, normals=unit(p.normals @ normal_matrix)))
        return shape._each(Patch.reversed) if np.linalg.det(matrix) < 0 else shape


def join(shapes):
    """One shape of many."""
    return sum(shapes, Shape())


def _smooth_normals(points, crease):
    faces = unit(face_areas(points))
    ahead, behind = (unit(np.roll(points, step, 1) - points) for step in (1, -1))
    angles = np.arccos(np.clip((ahead * behind).sum(-1), -1, 1)).ravel()
    meeting = defaultdict(list)
    for corner, place in enumerate(points.reshape(-1, 3).round(6).tolist()):
        meeting[tuple(place)].append(corner)
    normals = np.zeros((len(angles), 3))
    for corners in map(np.array, meeting.values()):
        near = faces[corners // 3]
        normals[corners] = ((near @ near.T >= np.cos(np.radians(crease))) * angles[corners]) @ near
    return unit(normals).reshape(points.shape)
