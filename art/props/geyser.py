"""A geyser blocked by stones, and the hammer that frees it."""
import numpy as np

from kit import *
from kit import meadow

SINTER = Material(texture=textures.stone("#e9cfa0", size=128, seed=2), roughness=0.9)
OCHRE = Material("#dd8a3a", roughness=0.8)
POOL = Material(texture=textures.stone("#1fb0d2", size=128, seed=6), roughness=0.15, emission="#06364a")
BASALT = [Material(color, roughness=0.85) for color in ("#5d6270", "#777c8a", "#6a6668")]
STEEL = Material("#aab4c4", metallic=0.6, roughness=0.3)
BRASS = Material("#f0b63c", metallic=0.6, roughness=0.35)
ASH = Material(texture=textures.wood("#c98f4e", planks=0, size=128).rotate(90), roughness=0.6)
LEATHER = Material("#a3322a", roughness=0.7)


def terrace(radius, height, seed):
    """A basin of sinter with an ochre shore and a pool in it."""
    def ragged(x, y, z):
        angle = np.arctan2(z, x)
        reach = 1 + 0.05 * np.sin(5 * angle + seed) + 0.03 * np.sin(9 * angle + 2 * seed)
        return x * reach, y, z * reach

    wall = lathe([(radius * 1.1, 0), (radius * 0.99, height * 0.5), (radius, height - 0.012),
                  (radius - 0.015, height), (radius - 0.03, height - 0.004)], 40)
    shore = lathe([(radius - 0.03, height - 0.004), (radius - 0.045, height - 0.014)], 40)
    pool = lathe([(radius - 0.045, height - 0.014), (0, height - 0.014)], 40).project_uvs(0.7)
    return (wall.project_uvs(0.4).paint(SINTER) + shore.paint(OCHRE) + pool.paint(POOL)).warp(ragged)


def spring():
    vent = lathe([(0.23, 0.15), (0.19, 0.24), (0.17, 0.35), (0.15, 0.38), (0.11, 0.37), (0.09, 0.33)], 24)
    pebbles = [rock(0.03 + 0.008 * (i % 3), i, 6).paint(BASALT[i % 3]) for i in range(7)]
    return (meadow.lawn(0.62) + terrace(0.46, 0.1, 1) + terrace(0.32, 0.2, 4)
            + vent.roughen(0.012, 0.08, 3).project_uvs(0.4).paint(SINTER)
            + disc(0.12).rotate(x=90).move(y=0.345).paint(POOL)
            + meadow.scatter(pebbles, 0.52, 0.56, 3).move(y=0.04))


def stones():
    """In the order in which they go: from the top down to the plug."""
    places = [(0.01, 0.62, 0, 0.085), (-0.08, 0.52, -0.04, 0.085), (0.08, 0.52, 0.02, 0.09),
              (0.09, 0.42, -0.09, 0.08), (-0.12, 0.42, -0.04, 0.08), (0.02, 0.44, 0.11, 0.085), (0, 0.41, 0, 0.115)]
    return [Node(f"Stone{i + 1}", rock(size, i + 10).paint(BASALT[i % 3]), position=place)
            for i, (*place, size) in enumerate(places)]


def hammer():
    """Its grip is at the origin, and its head 0.42 above that."""
    shaft = lathe([(0, -0.14), (0.019, -0.135), (0.014, 0.1), (0.012, 0.3), (0.015, 0.465), (0, 0.467)], 14)
    grip = join(torus(0.0165, 0.0065, sides=14, tube_sides=6).rotate(z=8).move(y=0.012 * i) for i in range(-9, 14))
    cheek = lathe([(0.03, 0.03), (0.027, 0.05), (0.039, 0.062), (0.039, 0.09), (0.033, 0.098), (0, 0.1)], 8, crease=20)
    head = (box(0.064, 0.074, 0.075, bevel=0.008) + cheek.rotate(y=22.5).rotate(x=90).around(2)).paint(STEEL)
    bands = torus(0.031, 0.006, sides=16, tube_sides=6).rotate(x=90).move(z=0.046).around(2)
    collar = cylinder(0.017, 0.05, top=0.021, bevel=0.003, sides=14).move(y=-0.058)
    emblem = extrude(star(0.023, 0.01), 0.07, bevel=0.002).rotate(y=90)
    return shaft.paint(ASH) + grip.paint(LEATHER) + (head + (bands + collar + emblem).paint(BRASS)).move(y=0.42)


save_model("sample/bundles/Geyser/geyser.glb", Node("Spring", spring()), Node("Stones", children=stones()))
save_model("sample/bundles/Hammer/hammer.glb", Node("Shape", hammer()))

rubble = [(0.07 + 0.06 * i, 0.5 * 0.8 ** i * sound.click(500 + 170 * (i * 3 % 5), 0.12)) for i in range(7)]
sound.save("sample/bundles/Geyser/blow.ogg",
           sound.mix(sound.click(180, 0.4), 0.5 * sound.bell(1250, 0.35), *rubble))
rush = sound.bandpass(sound.noise(3), 350, 4500) + 2 * sound.lowpass(sound.noise(3, 1), 160)
sound.save("sample/bundles/Geyser/water.ogg", sound.loop(rush), peak=0.5)
