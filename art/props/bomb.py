"""A bundle of dynamite with a keypad, and its explosion. It stands on y = 0."""
import numpy as np
from PIL import Image

from kit import *

FOLDER = "sample/bundles/EBomb"
TAPE = Material("#1b1c20", roughness=0.35)
STEEL = Material("#d5dbe4", metallic=0.6, roughness=0.3)


def dynamite():
    paper = Material(texture=textures.paper("#e23324"), roughness=0.7)
    stick = cylinder(0.075, 0.98, bevel=0.012, sides=18).paint(paper)
    stick += cylinder(0.056, 0.99, sides=14).paint(Material("#e8cf9c", roughness=0.9))
    places = [(0.15 * i, 0) for i in range(-2, 3)] + [(0.15 * i + 0.075, 0.13) for i in range(-2, 2)]
    sticks = join(stick.move(x, 0.495, z) for x, z in places)
    wrap = (arc(0.08, -90, 30, 6, (0.3, 0)) + arc(0.08, 30, 90, 3, (0.225, 0.13))
            + arc(0.08, 90, 150, 3, (-0.225, 0.13)) + arc(0.08, 150, 270, 6, (-0.3, 0)))
    return sticks + join(extrude(wrap, 0.09).rotate(x=90).move(y=y) for y in (0.2, 0.72)).paint(TAPE)


def coil(start, middle, end, color):
    """A wire that is wound in its middle."""
    path = np.array(spline([start, middle, end], 36))
    along = np.linspace(0, 1, len(path))
    winding = np.stack([np.cos(along * 44), 0.5 * np.cos(along * 44), np.sin(along * 44)], 1)
    return tube(path + 0.028 * winding * np.sin(np.pi * along)[:, None], 0.008, 5).paint(Material(color, roughness=0.35))


def detonator():
    case = box(0.54, 0.74, 0.09, 0.025).paint(Material("#39404a", metallic=0.4, roughness=0.45))
    stripes = [svg.polygon([(x, 32), (x + 20, 32), (x + 52, 0), (x + 32, 0)], "#16161a") for x in range(-40, 400, 40)]
    warning = Material(texture=svg.render(400, 32, [svg.rect(0, 0, 400, 32, "#ffcf1f"), *stripes]))
    case += quad(0.46, 0.032).move(0, -0.326, -0.046).paint(warning)
    case += extrude(rounded_rectangle(0.47, 0.15, 0.02), 0.02, bevel=0.004).move(0, 0.265, -0.045).paint(STEEL)
    case += extrude(rounded_rectangle(0.445, 0.125, 0.012), 0.02).move(0, 0.265, -0.048).paint(
        Material("#1a0505", roughness=0.3, emission="#200303"))
    case += sphere(0.026, 12).move(0.2, 0.375, -0.01).paint(Material("#ff3020", emission="#ff2010"))
    case = case.move(0, 0.45, -0.12)

    for x, to, color in [(-0.16, -0.3, "#ffd21f"), (-0.04, 0, "#2f8bff"), (0.08, 0.3, "#35c759")]:
        case += coil((x, 0.82, -0.13), ((x + to) / 2, 1.07, -0.13), (to, 1.02, 0), color)
        case += cylinder(0.018, 0.06, sides=10).move(to, 1.005, 0).paint(STEEL)
        case += cylinder(0.016, 0.04, sides=10).move(x, 0.83, -0.13).paint(STEEL)
    return case


def fireball(age, size=160):
    """One picture of the explosion, at an age from 0 to 1: it swells, cools to smoke and tears apart."""
    x, y = np.meshgrid(*[np.linspace(-1, 1, size)] * 2)
    reach = 0.25 + 0.6 * (1 - (1 - age) ** 3)
    rows, columns = (((axis / reach * 0.3 + 0.5) * 512).astype(int) % 512 for axis in (y + 0.15 * age, x))
    billows = (0.7 * CLOUDS[0] + 0.3 * CLOUDS[1])[rows, columns] - 0.5
    depth = 1 - np.hypot(x, y) / reach + 0.9 * billows
    heat = np.clip(0.55 * depth + 1.1 * billows + 0.8 - 1.25 * age, 0, 1)
    shades = np.array([(48, 42, 42), (120, 36, 18), (240, 96, 16), (255, 196, 60), (255, 252, 225)])
    color = [np.interp(heat, np.linspace(0, 1, len(shades)), channel) for channel in shades.T]
    opacity = np.clip((depth - 0.7 * age ** 3) * 7, 0, 1) * min(1, 3 * (1 - age)) * np.clip((1 - np.hypot(x, y)) * 9, 0, 1)
    return np.stack([*color, 255 * opacity], -1)


save_model(f"{FOLDER}/bomb.glb", Node("Bomb", dynamite() + detonator()))
for name, color in [("key", "#f3f1ea"), ("key-red", "#e5402f"), ("key-green", "#23a852")]:
    cap = box(0.14, 0.105, 0.05, 0.016).move(z=0.027).paint(Material(color, roughness=0.4))
    save_model(f"{FOLDER}/{name}.glb", Node("Cap", cap))

CLOUDS = [textures.noise(512, feature, seed=feature) for feature in (34, 9)]
sheet = np.vstack([np.hstack([fireball((5 * row + column) / 25) for column in range(5)]) for row in range(5)])
svg.save(f"{FOLDER}/fireball.png", Image.fromarray((sheet // 4 * 4).astype(np.uint8)))

sound.save(f"{FOLDER}/key.ogg", sound.mix(sound.click(1500), 0.4 * sound.envelope(sound.tone("A6", 0.07, "square"))), 0.4)
sound.save(f"{FOLDER}/blast.ogg", sound.mix(
    sound.decay(sound.noise(0.4), 0.04), 7 * sound.decay(sound.lowpass(sound.noise(2, 1), 320), 0.3),
    sound.decay(sound.tone(90, 1.2, to=30), 0.25)), 0.95)
