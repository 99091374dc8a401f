"""Grass and flowers for props that stand outdoors."""
import numpy as np

from . import textures
from .model import Material
from .shape import join
from .solids import cone, cylinder, lathe, sphere

TURF = Material(texture=textures.stone("#62ad3f", size=128, seed=4), roughness=0.95)
BLADE = Material("#7cc748", roughness=0.9)


def scatter(shapes, inner, outer, seed=0):
    """The shapes, spread round a ring on the ground."""
    random = np.random.RandomState(seed)
    return join(shape.rotate(y=random.uniform(0, 360)).move(random.uniform(inner, outer))
                .rotate(y=360 * (i + random.uniform(0, 0.7)) / len(shapes)) for i, shape in enumerate(shapes))


def tulip(color, height=0.07):
    stem = cylinder(0.003, height, sides=4).move(y=height / 2).paint(BLADE)
    return stem + sphere(0.014, 6).scale(1, 1.35, 1).move(y=height).paint(color)


def lawn(radius, tufts=14, seed=0):
    """A round of turf, 0.03 high, with tufts of grass near its edge."""
    turf = lathe([(radius, 0), (radius - 0.01, 0.02), (radius - 0.04, 0.03), (0, 0.03)], 36).project_uvs(0.5)
    tuft = cone(0.008, 0.07, sides=3).move(y=0.035).rotate(z=20).around(4).paint(BLADE)
    return turf.paint(TURF) + scatter([tuft] * tufts, radius * 0.8, radius * 0.92, seed).move(y=0.025)
