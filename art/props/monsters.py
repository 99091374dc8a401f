"""The monster that three arrows beat, and its cousin who answers each arrow with an attack. They face -z."""
from types import SimpleNamespace

import numpy as np

from kit import *
from kit import meadow

IVORY = Material("#fff4d6", roughness=0.4)
WHITE = Material("#ffffff", roughness=0.25, emission="#303030")
INK = Material("#1c1224", roughness=0.3)
MOUTH = Material("#4a0f22")
TONGUE = Material("#f0607e")
IRIS = Material("#ffb300", roughness=0.3, emission="#402800")
STAR = Material("#ffd52e", emission="#a07800")
ROCK = Material("#858a96", roughness=0.9)
REST, WHOLE, NONE = (0, 0, 0), (1, 1, 1), (0.001, 0.001, 0.001)


def on_body(shape):
    """Bends a flat shape, given as seen from the front, round the body."""
    return shape.warp(lambda x, y, z: (x, y, z - 0.29 * np.sqrt(1 - (x / 0.33) ** 2 - ((y - 0.42) / 0.37) ** 2)))


def patch(half_width, top, bottom):
    """A sheet between two curves that are given over -1 to 1."""
    across = np.sin(np.linspace(-np.pi / 2, np.pi / 2, 17))
    return surface([[(half_width * u, bottom(u) + (top(u) - bottom(u)) * v, 0) for u in across]
                    for v in np.linspace(0, 1, 7)])


def oval(half_width, half_height, y):
    return patch(half_width, lambda u: y + half_height * np.sqrt(1 - u * u), lambda u: y - half_height * np.sqrt(1 - u * u))


def monster(skin_color, dark_color, belly_color):
    skin, dark, belly = (Material(color, roughness=0.55) for color in (skin_color, dark_color, belly_color))

    def lip(u):
        return 0.43 + 0.035 * u * u

    mouth = patch(0.18, lip, lambda u: lip(u) - 0.125 * np.sqrt(1 - u * u)).move(z=-0.004).paint(MOUTH)
    teeth = join(cone(0.02, size, 8).rotate(z=180).scale(1, 1, 0.5).move(x, lip(x / 0.18) - size / 2, -0.008)
                 for x, size in [(0.025, 0.035), (0.07, 0.035), (0.122, 0.07)]).paint(IVORY)
    face = on_body(mouth + oval(0.07, 0.028, 0.34).move(z=-0.008).paint(TONGUE) + teeth + teeth.mirror()
                   + oval(0.15, 0.075, 0.2).move(z=-0.006).paint(belly))
    horn = tube(spline([(0.16, 0.69, 0), (0.26, 0.77, 0), (0.29, 0.87, -0.01), (0.25, 0.96, -0.02)], 4),
                np.linspace(0.06, 0.004, 13), 10).paint(IVORY)
    brow = tube([(0.025, 0.635, -0.275), (0.1, 0.675, -0.262), (0.19, 0.69, -0.19)], [0.016, 0.022, 0.012]).paint(dark)
    claws = join(cone(0.02, 0.05, 8).rotate(x=-90).move(0.16 + x, 0.035, -0.205 + abs(x) * 0.4) for x in (-0.05, 0, 0.05))
    foot = sphere(0.1, 14).scale(1, 0.65, 1.4).move(0.16, 0.055, -0.06).paint(dark) + claws.paint(IVORY)
    spines = join(cone(0.045, 0.11, 8).move(y=0.39).rotate(x=angle).scale(1, 1, 0.8).move(y=0.42) for angle in range(-8, 110, 22))
    side = horn + brow + foot
    trunk = sphere(1, 32).scale(0.33, 0.37, 0.29).move(y=0.42).paint(skin)

    eye = (sphere(0.075, 16).paint(WHITE) + sphere(0.04, 12).scale(1, 1, 0.4).move(-0.008, 0, -0.064).paint(IRIS)
           + sphere(0.022, 10).scale(1, 1, 0.4).move(-0.008, 0, -0.076).paint(INK)).move(0.1)
    arm = (tube(spline([(0, 0, 0), (0.1, -0.05, -0.02), (0.15, -0.14, -0.06)], 4), np.linspace(0.06, 0.045, 9), 10)
           + sphere(0.065, 12).move(0.15, -0.16, -0.07)).paint(skin)
    arm += cone(0.016, 0.06, 6).rotate(z=180).move(0.03).around(3).move(0.15, -0.235, -0.075).paint(IVORY)
    parts = SimpleNamespace(eyes=Node("Eyes", eye + eye.mirror(), position=(0, 0.58, -0.215)),
                            right=Node("RightArm", arm, position=(0.28, 0.45, 0)),
                            left=Node("LeftArm", arm.mirror(), position=(-0.28, 0.45, 0)))
    parts.body = Node("Body", trunk + face + side + side.mirror() + spines.paint(dark), list(vars(parts).values()))
    return parts


def acting(parts, frames):
    """Tracks from {seconds: pose}; a pose gives what differs from standing still."""
    def track(node, channel, name, rest, value=lambda given: given):
        return keys(node, channel, {time: value(pose.get(name, rest)) for time, pose in frames.items()}, ease=True)

    return [track(parts.body, "position", "at", REST), track(parts.body, "rotation", "turn", REST),
            track(parts.body, "scale", "tall", 1, lambda tall: (tall ** -0.5, tall, tall ** -0.5)),
            track(parts.eyes, "scale", "eyes", 1, lambda wide: (1, wide, 1)),
            track(parts.right, "rotation", "arms", 0, lambda lift: (0, 0, lift)),
            track(parts.left, "rotation", "arms", 0, lambda lift: (0, 0, -lift))]


def lair():
    boulders = [rock(0.05 + 0.02 * (i % 3), i, 6).paint(ROCK) for i in range(8)]
    return (meadow.lawn(0.62, seed=7) + meadow.scatter(boulders, 0.5, 0.56, 1).move(y=0.04)).move(y=-0.015)


def voice(pitch, to, seconds):
    throat = sound.tone(pitch, seconds, "saw", to) * (1.4 + sound.tone(31, seconds))
    return sound.envelope(sound.bandpass(throat + 0.6 * sound.noise(seconds), 120, 1100), 0.03, seconds / 2)


IDLE = {0: {}, 0.6: dict(tall=1.04, arms=18, turn=(0, 7, 2)), 1.2: {}, 1.8: dict(tall=1.04, arms=18, turn=(0, -7, -2)), 2.4: {}}
FLAT = dict(turn=(48, 0, 0), at=(0, 0.07, 0.02), arms=55, eyes=0.15)
HURT = {
    "被攻击1": {0: {}, 0.12: dict(turn=(16, 0, -6), tall=0.86, eyes=0.2, arms=70), 0.35: dict(turn=(-5, 0, 3), arms=30), 0.6: {}},
    "被攻击2": {0: {}, 0.15: dict(at=(0, 0.16, 0.1), turn=(20, 25, 10), tall=1.12, eyes=1.3, arms=110),
             0.4: dict(at=(0, 0, 0.06), tall=0.82, eyes=0.2, arms=20), 0.7: {}},
    "被攻击3": {0: {}, 0.2: dict(at=(0, 0.2, 0), tall=1.15, eyes=1.35, arms=120), 0.5: dict(turn=(5, 20, 16), arms=60),
             0.8: dict(turn=(5, -20, -16), eyes=0.6, arms=80), 1.2: FLAT, 1.35: {**FLAT, "turn": (40, 0, 0)}, 1.5: FLAT, 2.4: FLAT}}
ATTACKS = {
    "Attack1": {0: {}, 0.25: dict(turn=(12, 0, 0), arms=120, tall=1.1), 0.5: dict(turn=(-22, 0, 0), at=(0, 0, -0.15), arms=40), 1: {}},
    "Attack2": {0: {}, 0.2: dict(tall=0.8), 0.5: dict(at=(0, 0.35, 0), tall=1.15, arms=130), 0.75: dict(tall=0.75, arms=20), 1: {}},
    "Attack3": {0: dict(arms=70), 0.5: dict(turn=(0, 180, 0), at=(0, 0.2, 0), arms=90), 1: dict(turn=(0, 360, 0), arms=70)}}

victim = monster("#8e5be8", "#4f2aa0", "#d9c2ff")
stars = Node("Stars", extrude(star(0.055, 0.025), 0.02, bevel=0.004).move(z=-0.24).around(5).paint(STAR),
             position=(0, 0.85, 0.42), scale=NONE)
clips = {name: acting(victim, frames) for name, frames in {"Idle": IDLE, **HURT}.items()}
clips["被攻击3"] += [keys(stars, "scale", {0: NONE, 1.1: NONE, 1.3: WHOLE}), spin(stars, 2.4, 2)]
save_model("sample/bundles/AttackMonster/monster.glb", Node("Lair", lair()), victim.body, stars, animations=clips)

fighter = monster("#f0722c", "#a5361a", "#ffdca8")
save_model("sample/bundles/GlobleManager/monster.glb", fighter.body,
           animations={name: acting(fighter, frames) for name, frames in {"Idle": IDLE, **ATTACKS}.items()})
save_model("sample/bundles/GlobleManager/lair.glb", Node("Lair", lair()))

for number, (cry, roar) in enumerate([((260, 170, 0.35), (80, 110, 0.6)), ((330, 190, 0.45), (95, 60, 0.8)),
                                      ((280, 55, 1.2), (70, 150, 1.1))], 1):
    sound.save(f"sample/bundles/AttackMonster/hurt{number}.ogg", voice(*cry))
    sound.save(f"sample/bundles/GlobleManager/attack{number}.ogg", voice(*roar))
