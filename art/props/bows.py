"""The three bows with their arrows, and the longbow's target. Arrows fly along +z."""
import numpy as np

from kit import *

STEEL = Material("#c3ccd8", metallic=0.6, roughness=0.3)
GOLD = Material("#ffc53d", metallic=0.6, roughness=0.35)
SHAFT = Material("#e2bd80")
STRING = Material("#fff6df", emission="#554f40")
LEATHER = Material("#4a2c1c", roughness=0.8)

ARROW_LENGTH = 0.44
# A limb's curve as (y, z) from the end of the grip, where it bends.
GRIP_END = 0.05
RECURVE = [(0, 0), (0.07, 0.012), (0.15, -0.02), (0.22, -0.075), (0.27, -0.09), (0.305, -0.07)]
PLAIN = [(0, 0), (0.08, -0.008), (0.16, -0.028), (0.24, -0.06), (0.3, -0.09), (0.32, -0.1)]


def arrow(color):
    """Its origin lies just behind its point, which is what sinks into a target."""
    feathers = Material(color, roughness=0.9)
    vane = extrude([(0, 0.012), (0.024, 0), (0.024, 0.05), (0, 0.095)], 0.002).rotate(y=90).around(3)
    head = lathe([(0, -0.035), (0.017, -0.022), (0, 0.03)], 4, crease=10).scale(1, 1, 0.45).paint(STEEL)
    shaft = cylinder(0.0045, ARROW_LENGTH, sides=8).move(y=-ARROW_LENGTH / 2).paint(SHAFT)
    tail = (vane.move(y=0.015) + cylinder(0.006, 0.014, sides=8)).paint(feathers).move(y=-ARROW_LENGTH)
    return (head + shaft + tail).rotate(x=90)


def limb(curve, wood):
    path = spline([(0, y, z) for y, z in curve], 4)
    stave = tube(path, np.linspace(0.014, 0.006, len(path))).scale(1.3, 1, 1).paint(wood)
    rings = join(tube(path[i:i + 2], radius).scale(1.3, 1, 1) for i, radius in [(3, 0.0145), (17, 0.0085)])
    return stave + (rings + sphere(0.011, 8).move(*path[-1])).paint(GOLD)


def save_bow(bundle, curve, wood, feathers):
    """A bow with the clips "Draw" and "Shoot", whose child "Arrow" rides on its string."""
    def pose(drawn):
        """Where its parts are when it is drawn by a share of the way."""
        bend = 13 * drawn
        (y, z), turn = curve[-2], np.radians(bend)
        tip = np.array([GRIP_END + y * np.cos(turn) + z * np.sin(turn), z * np.cos(turn) - y * np.sin(turn)])
        nock = z - 0.2 * drawn
        run = tip - (0, nock)
        return {("Limb", "rotation"): (-bend, 0, 0), ("String", "position"): (0, 0, nock),
                ("String", "rotation"): (np.degrees(np.arctan2(run[1], run[0])), 0, 0),
                ("String", "scale"): (1, np.linalg.norm(run), 1), ("Arrow", "position"): (0.016, 0, nock + ARROW_LENGTH)}

    def part(name, shape, **more):
        return Node(name, shape, **{channel: value for (owner, channel), value in pose(0).items() if owner == name}, **more)

    def clip(frames):
        return [keys(node, channel, {time: pose(drawn)[name, channel] for time, drawn in frames.items()})
                for name, channel in pose(0) for node in parts if node.name == name]

    stave, string = limb(curve, wood), cylinder(0.0016, 1, sides=5).move(y=0.5).paint(STRING)
    halves = [Node(name, children=[part("Limb", stave, position=(0, GRIP_END, 0)), part("String", string)],
                   rotation=(0, 0, turn)) for name, turn in [("Upper", 0), ("Lower", 180)]]
    nocked = part("Arrow", arrow(feathers))
    parts = [nocked, *halves[0].children, *halves[1].children]
    wraps = join(torus(0.014, 0.006, sides=12, tube_sides=5).move(y=y) for y in np.linspace(-0.04, 0.04, 9))
    grip = wraps.paint(LEATHER) + cylinder(0.021, 0.014, bevel=0.004, sides=12).move(y=GRIP_END).around(2, "z").paint(GOLD)
    draw = {time: 1 - (1 - time) ** 2 for time in np.linspace(0, 1, 9)}
    shiver = {0.05 * i: 0.12 * (-1) ** i * (1 - i / 28) for i in range(29)}
    save_model(f"sample/bundles/{bundle}/bow.glb", Node("Grip", grip), *halves, nocked,
               animations={"Draw": clip(draw), "Shoot": clip(shiver)})
    save_model(f"sample/bundles/{bundle}/arrow.glb", Node("Shape", arrow(feathers)))


def butt():
    """A framed boss of straw whose face is at z = -0.1."""
    colors = ["#f7f3e8", "#25272d", "#2f9be0", "#e5372f", "#ffd52e"]
    rings = [svg.circle(256, 256, 256 - 25.6 * i, colors[i // 2], stroke="#00000060", stroke_width=1.5) for i in range(10)]
    face = Material(texture=svg.render(512, 512, [svg.rect(0, 0, 512, 512, colors[0]), *rings]), roughness=0.9)
    straw = Material(texture=textures.wood("#e0bb5e", planks=12), roughness=1)
    timber = Material(texture=textures.wood("#8a5529", planks=0, size=128), roughness=0.8)
    frame = box(1.0, 0.06, 0.125, bevel=0.01).move(0.03, 0.5, -0.0625).around(4, "z")
    studs = sphere(0.017, 10).move(0.5, 0.5, -0.122).around(4, "z")
    return (box(0.96, 0.96, 0.1).move(z=-0.05).paint(straw) + disc(0.43, 56).move(z=-0.102).paint(face)
            + frame.paint(timber) + studs.paint(GOLD))


def stained(color):
    return Material(texture=textures.wood(color, planks=0, size=64).rotate(90), roughness=0.4)


save_bow("Bow", RECURVE, stained("#b0502a"), "#e5372f")
save_bow("LongbowShoot", PLAIN, stained("#c58c45"), "#25b57a")
save_bow("BowController", RECURVE, stained("#2f6fb8"), "#ffd52e")
save_model("sample/bundles/Butt/butt.glb", Node("Shape", butt()))

creak = sound.mix(*((0.9 * (i / 34) ** 0.75, (0.3 + i / 50) * sound.click(330 + 9 * i, 0.04)) for i in range(34)))
twang = sound.mix(sound.pluck(110, 0.6), 0.5 * sound.decay(sound.bandpass(sound.noise(0.4), 900, 4000), 0.07))
sound.save("sample/bundles/Bow/draw.ogg", creak, peak=0.5)
for bundle in ("Bow", "LongbowShoot", "GlobleManager"):
    sound.save(f"sample/bundles/{bundle}/shoot.ogg", twang)
quiver = sound.decay(sound.tone(150, 0.5, "triangle") * (1 + sound.tone(24, 0.5)), 0.1)
sound.save("sample/bundles/LongbowShoot/hit.ogg", sound.mix(sound.click(170, 0.25), 0.25 * quiver))
