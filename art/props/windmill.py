"""A windmill, and the leaf whose gust turns it."""
import numpy as np

from kit import *
from kit import meadow

BRICK = Material(texture=textures.stone("#b9573c", courses=6, size=128), roughness=0.9)
PLASTER = Material(texture=textures.paper("#fbf3df", size=64), roughness=0.9)
SHINGLES = Material(texture=textures.stone("#3c6f9c", courses=8, size=128), roughness=0.7)
TIMBER = Material("#7a4a24", roughness=0.8)
BLUE = Material("#2a5f96")
GLASS = Material("#ffe08a", emission="#6a4c10")
CANVAS = Material("#fffaf0", roughness=0.9)
RED = Material("#d9382e")
STALK = Material("#a9d35c", roughness=0.5)


def window():
    bars = box(0.006, 0.07, 0.028) + box(0.055, 0.006, 0.028)
    shutters = box(0.026, 0.08, 0.02).move(0.045).around(2)
    return box(0.055, 0.07, 0.024).paint(GLASS) + bars.paint(TIMBER) + shutters.paint(BLUE)


def mill():
    base = lathe([(0.25, 0.02), (0.235, 0.24)], 8, 0, 90).around(4).paint(BRICK)
    body = lathe([(0.225, 0.24), (0.175, 0.48), (0.145, 0.74)], 8, 22.5, 382.5, crease=20).paint(PLASTER)
    beams = tube([(0.225, 0.24, 0), (0.175, 0.48, 0), (0.145, 0.74, 0)], 0.009, 4).rotate(y=22.5).around(8)
    deck = cylinder(0.31, 0.018, sides=16).move(y=0.245) + cylinder(0.16, 0.025, sides=16).move(y=0.74)
    railing = (cylinder(0.005, 0.07, sides=5).move(0.3, 0.285).around(16)
               + torus(0.3, 0.006, sides=16, tube_sides=5).move(y=0.32))
    cap = lathe([(0.185, 0.745), (0.17, 0.8), (0.13, 0.87), (0.06, 0.93), (0.012, 0.97), (0, 0.97)], 10, 0, 180)
    axle = cylinder(0.024, 0.16, sides=10).rotate(x=90).move(0, 0.79, -0.2)
    door = extrude([(0.05, 0), *arc(0.05, 0, 180, 8, (0, 0.11)), (-0.05, 0)], 0.03).move(0, 0.03, -0.24)
    windows = window().rotate(x=11).move(0, 0.42, -0.17).around(4) + window().move(0, 0.14, -0.237).rotate(y=60).around(3)
    colors = [Material(color) for color in ("#ee3b4a", "#ffd23c", "#ff8fc0")]
    tulips = meadow.scatter([meadow.tulip(colors[i % 3]) for i in range(30)], 0.33, 0.43).move(y=0.025)
    return (meadow.lawn(0.5, seed=5) + base + body + (beams + deck + railing + axle).paint(TIMBER)
            + cap.around(2).paint(SHINGLES) + sphere(0.02, 10).move(y=0.98).paint(RED) + door.paint(BLUE)
            + windows + tulips)


def rotor():
    lattice = (join(box(0.115, 0.006, 0.006).move(0.055, y) for y in np.linspace(0.11, 0.44, 7))
               + join(box(0.006, 0.336, 0.006).move(x, 0.275) for x in (0.056, 0.11)))
    cloth = box(0.105, 0.27, 0.002).move(0.056, 0.25, 0.005).paint(CANVAS)
    tip = box(0.105, 0.055, 0.002).move(0.056, 0.4125, 0.005).paint(RED)
    sail = (box(0.016, 0.47, 0.016).move(y=0.235) + lattice).paint(TIMBER) + cloth + tip
    return sail.rotate(y=12).around(4, "z") + sphere(0.035, 12).paint(RED)


def leaf():
    """A banana leaf that faces the viewer, held at the origin."""
    ribs = [svg.line(f"M128 {y}Q{128 + side * 60} {y - 8} {128 + side * 128} {y - 44}", "#a5dc62", 2, opacity=0.7)
            for y in range(20, 300, 14) for side in (-1, 1)]
    green = svg.gradient("green", "#1f8a35", "#3fae3c", "#7ccb48", "#3fae3c", "#1f8a35", across=True)
    veined = Material(texture=svg.render(256, 256, [green, svg.rect(0, 0, 256, 256, "url(#green)"), *ribs]),
                      roughness=0.45, two_sided=True)

    def point(across, along):
        half = 0.125 * np.sin(np.pi * along ** 0.8) ** 0.65 if 0 < along < 1 else 0
        ripple = across ** 2 * 0.007 * np.sin(along * 30)
        return across * half, 0.1 + 0.38 * along, 0.1 * along ** 2 - 0.3 * abs(across) * half + ripple

    lengths = (1 - np.cos(np.linspace(0, np.pi, 37))) / 2
    widths = np.linspace(-1, 1, 9)
    uvs = np.array([[(0.5 + a / 2, t) for a in widths] for t in lengths])
    blade = surface([[point(a, t) for a in widths] for t in lengths], uvs).paint(veined)
    midrib = [(0, -0.14, 0), (0, 0, 0), *(point(0, t) for t in np.linspace(0, 1, 12))]
    return blade + tube(midrib, np.linspace(0.009, 0.001, len(midrib))).paint(STALK)


save_model("sample/bundles/Windmill/mill.glb", Node("Mill", mill()))
save_model("sample/bundles/Windmill/rotor.glb", Node("Sails", rotor()))
save_model("sample/bundles/Leaf/leaf.glb", Node("Shape", leaf()))
svg.save("sample/bundles/Leaf/leaflet.png", svg.render(48, 48, [
    svg.path("M6 42C4 18 18 6 42 6C42 30 30 44 6 42Z", "#58b83c"), svg.line("M4 44L34 14", "#c8ee88", 2)]))
svg.save("sample/bundles/Leaf/curl.png", svg.render(128, 128, [
    svg.line("M8 96C50 108 108 96 110 58C111 28 70 20 62 46C57 64 80 72 86 58", "#ffffff", 7)]))

swell = np.sin(np.linspace(0, np.pi, len(sound.times(0.5)))) ** 2
sound.save("sample/bundles/Leaf/swish.ogg", sound.bandpass(sound.noise(0.5), 500, 2400) * swell)
whoosh = sound.bandpass(sound.noise(2), 150, 700) * (1.2 + np.sin(2 * np.pi * 2 * sound.times(2)))
knocks = [(0.1 + 0.5 * i, 0.3 * sound.click(260 + 40 * (i % 2), 0.12)) for i in range(4)]
sound.save("sample/bundles/Windmill/rotor.ogg", sound.mix(whoosh, *knocks), peak=0.5)
