"""The sample's rewards, each centred and about one unit across."""
from kit import *

GOLD = Material("#ffc533", metallic=0.6, roughness=0.32, emission="#4a3000")
RUBY = Material("#e82a55", metallic=0.2, roughness=0.15, emission="#48061a")


def cut_stone(materials):
    """A brilliant of radius 0.5 whose neighbouring facets differ, so that it sparkles in any light."""
    rings = [(0, -0.5, 0), (0.27, -0.2, 1), (0.5, 0.06, 0), (0.41, 0.21, 1), (0.28, 0.3, 0), (0, 0.3, 0)]
    points = [[(x, y, z) for x, z in arc(radius, 22.5 * turn, 360 + 22.5 * turn, 8)] for radius, y, turn in rings]
    facets = []
    for level, (low, high) in enumerate(zip(points, points[1:])):
        for i in range(8):
            a, b, c, d = low[i], high[i], high[i + 1], low[i + 1]
            halves = [(a, b, c), (a, c, d)] if rings[level][2] else [(a, b, d), (b, c, d)]
            facets += [Shape.of([half]).paint(materials[0 if level == 4 else (i + level + 2 * n) % len(materials)])
                       for n, half in enumerate(halves)]
    return join(facets)


def reward_star():
    edge = star(0.47, 0.23)
    face = Shape.of([[(0, 0, -0.16), (*b, -0.025), (*a, -0.025)] for a, b in zip(edge, edge[1:] + edge[:1])])
    return (face + face.mirror("z") + extrude(star(0.53, 0.265), 0.06, bevel=0.012)).paint(GOLD).centred()


def key():
    bow = torus(0.075, 0.022, sides=20, tube_sides=8).rotate(x=90).move(-0.115).around(4, "z")
    collar = [(0.028, -0.03), (0.048, -0.015), (0.048, 0.015), (0.028, 0.03)]
    shaft = lathe([(0, 0.17), *((r, y + 0.23) for r, y in collar), *((r, y + 0.33) for r, y in collar),
                   (0.028, 0.75), (0.038, 0.77), (0.025, 0.795), (0, 0.8)], 14).rotate(z=-90)
    bit = extrude([(0.55, 0), (0.55, -0.17), (0.595, -0.17), (0.595, -0.11), (0.63, -0.11), (0.63, -0.15),
                   (0.66, -0.15), (0.66, -0.09), (0.69, -0.09), (0.69, -0.17), (0.73, -0.17), (0.73, 0)],
                  0.036, bevel=0.006)
    setting = cylinder(0.075, 0.05, bevel=0.01, sides=16).rotate(x=90)
    jewels = cut_stone([RUBY]).scale(0.12).rotate(x=-90).move(z=-0.02).around(2)
    return ((bow + shaft + bit + setting).paint(GOLD) + jewels).centred()


blues = [Material(color, metallic=0.2, roughness=0.12, emission="#06324a")
         for color in ("#5fdcff", "#12a9ee", "#b4f1ff", "#0b7fdb")]
save_model("sample/route/star.glb", Node("Star", reward_star()))
save_model("sample/route/key.glb", Node("Key", key()))
save_model("sample/route/gem.glb", Node("Gem", cut_stone(blues).centred()))
