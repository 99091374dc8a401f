"""The sample's larger models: the lighthouse on its islet and the hot-air balloon."""
import numpy as np
from kit import *

WHITE, RED, NAVY = Material("#f7f3ea"), Material("#dd3f35"), Material("#263a52", roughness=0.45)
TIMBER = Material(texture=textures.wood(size=128), roughness=0.85)
LIT = Material("#ffd977", emission="#d99a2b")
GRASS_LEVEL = 0.17


def islet():
    random = np.random.RandomState(3)
    greys = [Material(color, roughness=0.9) for color in ("#8b8f99", "#737985", "#a09d9c")]
    sea = cylinder(0.56, 0.02, bevel=0.006, sides=48).move(y=0.01).paint(Material("#1f9bc4", roughness=0.2))
    foam = cylinder(0.45, 0.004, sides=48).warp(
        lambda x, y, z: (x * (swell := 1 + 0.04 * np.sin(9 * np.arctan2(x, z))), y, z * swell * 0.92))
    cliffs = join(rock(random.uniform(0.09, 0.125), i, 7).move(0, 0.085, 0.31).rotate(y=i * 360 / 14)
                  .paint(greys[i % 3]) for i in range(14))
    skerries = join(rock(size, 20 + i, 6).move(0, 0.03, 0.47).rotate(y=turn).paint(greys[i % 3])
                    for i, (size, turn) in enumerate([(0.045, 235), (0.028, 222), (0.04, 60), (0.03, 320)]))
    rocks = (cliffs.scale(1, 0.9, 0.9) + skerries).warp(lambda x, y, z: (x, np.maximum(y, 0.005), z)).flat()
    grass = lathe([(0.33, 0.02), (0.34, 0.145), (0.3, GRASS_LEVEL), (0, GRASS_LEVEL)]).scale(1, 1, 0.9)
    steps = join(box(0.07, 0.165 - 0.024 * i, 0.03).move(-0.1, 0.09 - 0.012 * i, -0.29 - 0.028 * i) for i in range(6))
    stones = join(cylinder(0.022, 0.006, sides=7).move(x, GRASS_LEVEL, z) for x, z in
                  [(-0.1, -0.24), (-0.11, -0.185), (-0.1, -0.13), (-0.04, -0.19), (0.02, -0.18), (0.08, -0.16)])
    return (sea + foam.move(y=0.02).paint(Material("#dff4f7")) + rocks
            + grass.paint(Material("#6db548", roughness=0.9)) + (steps + stones).paint(Material("#d6c9ae")))


def window(width, height):
    bars = box(0.003, height, 0.016) + box(width, 0.003, 0.016) + box(width + 0.01, height + 0.01, 0.01)
    return bars.paint(NAVY) + box(width, height, 0.013).paint(LIT)


def door():
    return extrude([(-0.02, 0), (0.02, 0), *arc(0.02, 0, 180, 8, (0, 0.05))], 0.02).paint(Material("#1f7a8c"))


def tower():
    levels, radii = np.linspace(0.03, 0.56, 6), np.linspace(0.108, 0.066, 6)
    shape = join(lathe([(radii[i], levels[i]), (radii[i + 1], levels[i + 1])]).paint(RED if i % 2 else WHITE)
                 for i in range(5))
    shape += cylinder(0.122, 0.03, bevel=0.005).move(y=0.015).paint(Material("#a09d9c"))
    shape += door().move(0, 0.03, -0.1)
    shape += join(window(0.02, 0.034).move(0, y, -np.interp(y, levels, radii)).around(2) for y in (0.295, 0.49))
    gallery = lathe([(0.066, 0.535), (0.105, 0.565), (0.105, 0.577), (0.056, 0.577), (0.056, 0.6), (0, 0.6)])
    gallery += cylinder(0.0025, 0.045, sides=5).move(0, 0.598, 0.099).around(14)
    gallery += torus(0.099, 0.0035, sides=20, tube_sides=5).move(y=0.62)
    gallery += box(0.005, 0.09, 0.005).move(0, 0.645, 0.053).rotate(y=30).around(6)
    roof = lathe([(0, 0.688), *spline([(0.075, 0.688), (0.052, 0.725), (0.014, 0.755), (0.004, 0.78)], 3)])
    return (shape + gallery.paint(NAVY) + roof.paint(RED)
            + sphere(0.012, 10).move(y=0.787).paint(Material("#ffc53d", metallic=0.6, roughness=0.3)))


def cottage():
    walls = extrude([(-0.07, 0), (0.07, 0), (0.07, 0.1), (0, 0.16), (-0.07, 0.1)], 0.19).paint(WHITE)
    slope = join(box(0.036, 0.009, 0.22).rotate(z=7).move(0.016 + 0.03 * i) for i in range(4))
    slope = slope.rotate(z=-40).move(y=0.167)
    house = (walls + (slope + slope.mirror()).paint(RED) + box(0.016, 0.012, 0.224).move(y=0.166).paint(RED)).rotate(y=90)
    house += box(0.028, 0.08, 0.028).move(0.05, 0.17, 0.025).paint(Material("#a09d9c"))
    house += door().move(-0.04, 0, -0.064) + window(0.04, 0.034).move(0.04, 0.052, -0.07).around(2)
    return house + window(0.036, 0.036).move(0, 0.07, -0.095).rotate(y=-90)


def pine():
    boughs = join(cone(0.055 - 0.013 * i, 0.08 - 0.008 * i, 7).move(y=0.065 + 0.038 * i) for i in range(3))
    return boughs.flat().paint(Material("#2c7a4b")) + cylinder(0.009, 0.04, sides=6).move(y=0.02).paint(TIMBER)


def boat():
    hull = lathe([(0, 0), (0.02, 0.002), (0.028, 0.028), (0.023, 0.028), (0.02, 0.018), (0, 0.018)], 12)
    sail = extrude([(0.004, 0.04), (0.06, 0.04), (0.004, 0.145)], 0.002)
    return (hull.scale(2.2, 1, 1).paint(RED) + cylinder(0.0025, 0.13, sides=5).move(y=0.083).paint(TIMBER)
            + (sail + sail.scale(-0.75, 0.85, 1)).paint(WHITE))


def gull(name, radius, height, heading):
    """A bird on an arm that circles the tower, and its tracks."""
    feather = extrude([(0, -0.011), (0.03, -0.004), (0.062, -0.014), (0.03, 0.015), (0, 0.011)], 0.003)
    wing = feather.rotate(x=90).paint(WHITE)
    wings = {1: Node(name + "Right", wing), -1: Node(name + "Left", wing.mirror())}
    body = (sphere(0.01, 8).scale(1, 1, 3) + sphere(0.008, 8).move(0, 0.005, 0.026)).paint(WHITE)
    body += cone(0.0035, 0.014, 5).rotate(x=90).move(0, 0.004, 0.039).paint(Material("#ffa62b"))
    bird = Node(name, body, list(wings.values()), (-radius, height, 0), (0, 0, -15))
    arm = Node(name + "Orbit", children=[bird], rotation=(0, heading, 0))
    return arm, [spin(arm, 8)] + [
        keys(node, "rotation", {i / 2: (0, 0, side * (-15 if i % 2 else 30)) for i in range(17)})
        for side, node in wings.items()]


def lighthouse():
    haze = Material("#ffe9a0", emission="#ffd966", alpha=0.25)
    beam = lathe([(0.016, 0.02), (0.055, 0.36)], 14).rotate(z=90).around(2)
    lamp = Node("Lamp", sphere(0.032, 12).paint(Material("#fff3c4", emission="#ffe9a0")) + beam.paint(haze),
                position=(0, 0.648, 0))
    gulls = [gull("GullA", 0.3, 0.55, 20), gull("GullB", 0.38, 0.42, 150), gull("GullC", 0.24, 0.76, 250)]
    top = Node("Tower", tower(), [lamp, *(arm for arm, _ in gulls)], (-0.1, GRASS_LEVEL, 0.03))
    sailing = Node("Boat", boat(), position=(0.25, 0.012, -0.41), rotation=(0, -30, 0))
    garden = (cottage().rotate(y=-12).move(0.15, 0, -0.03) + pine().scale(1.3).move(0.12, 0, 0.16)
              + pine().move(0.01, 0, 0.21) + pine().scale(0.8).move(-0.25, 0, -0.06))
    rocking = {2 * i: (7 * (-1) ** i, -30, 0) for i in range(5)}
    save_model("sample/route/lighthouse.glb",
               Node("Lighthouse", islet() + garden.move(y=GRASS_LEVEL), [top, sailing]),
               animations={"Idle": [spin(lamp, 8, 2), keys(sailing, "rotation", rocking, ease=True),
                                    *(track for _, tracks in gulls for track in tracks)]})


def balloon():
    colors = [RED, WHITE, Material("#ffb92e"), WHITE, Material("#1b9fb5"), WHITE]
    profile = [(0.06, 0.24), (0.12, 0.33), (0.22, 0.44), *arc(0.33, -35, 90, 12, (0, 0.67))]

    def billow(x, y, z):
        swell = 1 + 0.035 * np.sin(9 * np.abs(np.arctan2(x, z)))
        return x * swell, y, z * swell
    gore = lathe(profile, 4, 0, 20).warp(billow)
    shape = join(gore.rotate(y=20 * i).paint(colors[i % 6]) for i in range(18))
    shape += lathe([(0.05, 0.215), (0.074, 0.255), (0, 0.255), (0.05, 0.215)]).paint(NAVY)
    flag = extrude([(-0.03, 0), (0.03, 0), (0, -0.06)], 0.003).rotate(x=-20).move(0, 0.6, -0.338)
    shape += (flag.around(24) + torus(0.334, 0.005, tube_sides=5).move(y=0.6)).paint(NAVY)
    shape += (lathe([(0, 0), (0.055, 0), (0.068, 0.09), (0.058, 0.09), (0.05, 0.02), (0, 0.02)], 16)
              + torus(0.064, 0.008, sides=16, tube_sides=6).move(y=0.09)).project_uvs(0.08).paint(TIMBER)
    rigging = tube([(0.064, 0.09, 0), (0.052, 0.225, 0)], 0.0025, 5) + sphere(0.015, 8).scale(1, 1.4, 1).move(0.076, 0.045)
    shape += rigging.rotate(y=45).around(4).paint(Material("#dcc59a"))
    shape += cylinder(0.014, 0.07, sides=10).move(y=0.125).paint(NAVY)
    shape += lathe([(0, 0.16), (0.014, 0.175), (0.011, 0.195), (0, 0.225)], 8).paint(LIT)
    craft = Node("Balloon", shape)
    save_model("sample/route/balloon.glb", craft, animations={"Idle": [
        spin(craft, 16), keys(craft, "position", {2 * i: (0, 0.04 * (i % 2), 0) for i in range(9)}, ease=True)]})


lighthouse()
balloon()
