"""The kit that arshow's models, pictures and sounds are made with: `from kit import *`."""
from . import sound, svg, textures, video
from .model import Material, Node, keys, save_model, spin
from .outlines import arc, circle, rounded_rectangle, spline, star
from .shape import Shape, join
from .solids import (box, cone, cylinder, disc, extrude, lathe, quad, rock, sphere, surface, text,
                     torus, tube)
