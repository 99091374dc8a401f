"""A beacon tower, and the torch that lights it."""
import numpy as np

from kit import *
from kit import meadow

MASONRY = Material(texture=textures.stone("#b9ad99", courses=8), roughness=0.9)
TRIM = Material(texture=textures.stone("#dcd2bd", size=64, seed=5), roughness=0.9)
IRON = Material("#34363d", metallic=0.5, roughness=0.5)
OAK = Material(texture=textures.wood("#8a5529", size=128).rotate(90), roughness=0.8)
BARK = Material(texture=textures.wood("#70451f", planks=0, size=64).rotate(90), roughness=0.9)
DARK = Material("#1d1a1c")
BANNER = Material("#c9302c", roughness=0.8)
GOLD = Material("#ffc53d", metallic=0.5, roughness=0.4)
EMBER = Material("#3a2014", emission="#c23c08")


def arch(width, height, depth):
    return extrude([(width / 2, 0), *arc(width / 2, 0, 180, 8, (0, height - width / 2)), (-width / 2, 0)], depth)


def basket(radius, height, bars):
    """An iron cage that widens upwards."""
    bar = tube(spline([(radius * 0.35, 0, 0), (radius * 0.85, height * 0.35, 0), (radius, height * 0.85, 0),
                       (radius * 1.15, height * 1.15, 0)], 3), radius * 0.065, 5)
    return (bar.around(bars) + torus(radius, radius * 0.07, sides=20, tube_sides=6).move(y=height * 0.8)).paint(IRON)


def tower():
    quarter = lathe([(0.25, 0.08), (0.215, 0.3), (0.195, 0.55), (0.19, 0.74)], 10, 0, 120).paint(MASONRY)
    plinth = cylinder(0.285, 0.08, top=0.27, bevel=0.01, sides=30).move(y=0.05)
    gallery = lathe([(0.19, 0.71), (0.25, 0.77), (0.25, 0.83), (0.21, 0.83), (0.21, 0.8), (0, 0.8)], 30)
    merlons = box(0.095, 0.075, 0.042, bevel=0.006, steps=1).move(0, 0.86, -0.226).around(9)
    corbels = box(0.03, 0.06, 0.05).move(0, 0.72, -0.205).around(18)
    porch = arch(0.16, 0.23, 0.08).move(0, 0.08, -0.215) + box(0.2, 0.04, 0.1).move(0, 0.045, -0.3)
    door = arch(0.115, 0.2, 0.02).project_uvs(0.12).paint(OAK).move(0, 0.085, -0.25)
    hinges = join(box(0.115, 0.012, 0.004).move(0, y, -0.262) for y in (0.13, 0.21)).paint(IRON)
    slit = (arch(0.06, 0.12, 0.03).paint(TRIM) + arch(0.028, 0.09, 0.034).move(y=0.014).paint(DARK)).move(0, 0.42, -0.197)
    banner = (extrude([(-0.055, 0), (-0.055, -0.24), (0, -0.2), (0.055, -0.24), (0.055, 0)], 0.006).paint(BANNER)
              + extrude(star(0.036, 0.016), 0.012).move(y=-0.1).paint(GOLD)).move(0, 0.67, -0.213)
    logs = cylinder(0.02, 0.2, sides=7).rotate(z=28).move(0.055, 0.99).around(7).paint(BARK)
    stand = cylinder(0.07, 0.08, top=0.045, sides=12).move(y=0.84).paint(IRON)
    return (meadow.lawn(0.45, seed=2) + quarter.around(3)
            + (plinth + gallery + merlons + corbels + porch).project_uvs(0.2).paint(TRIM) + door + hinges
            + slit.rotate(y=60).around(3) + banner + stand + basket(0.135, 0.13, 10).move(y=0.88) + logs)


def torch():
    """Its flame is at the origin."""
    stick = tube([(0.003 * np.sin(y * 19), y, 0) for y in np.linspace(-0.6, -0.03, 12)], np.linspace(0.011, 0.017, 12))
    rags = join(torus(0.018, 0.011, sides=12, tube_sides=6).rotate(z=14 * (-1) ** i).move(y=-0.014 * i)
                for i in range(4))
    ferrule = cylinder(0.018, 0.04, top=0.021, sides=12).move(y=-0.085).paint(GOLD)
    return stick.paint(BARK) + rags.paint(EMBER) + basket(0.036, 0.07, 6).move(y=-0.07) + ferrule


def flame():
    """A white tongue for the particles to colour."""
    tongue = svg.path("M32 4C36 20 50 28 50 42A18 17 0 0 1 14 42C14 30 28 22 32 4Z", "#ffffff")
    return svg.render(64, 64, [svg.glow([tongue], 2)])


save_model("sample/bundles/FireTower/tower.glb", Node("Tower", tower()))
save_model("sample/bundles/Torch/torch.glb", Node("Shape", torch()))
for bundle in ("FireTower", "Torch"):
    svg.save(f"sample/bundles/{bundle}/flame.png", flame())

random = np.random.RandomState(1)
crackles = [(random.uniform(0, 2.9), random.uniform(0.1, 0.6) * sound.click(random.uniform(900, 3200), 0.04))
            for _ in range(45)]
sound.save("sample/bundles/FireTower/fire.ogg",
           sound.loop(sound.mix(2.5 * sound.lowpass(sound.noise(3), 260), *crackles)), peak=0.6)
