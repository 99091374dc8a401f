"""A circuit board with a lamp, its batteries, and the glow and sounds of its current."""
from kit import *

FOLDER = "sample/bundles/Circuit/"
# The board is modelled upright, facing the viewer, and laid flat as it is saved.
SOCKETS = [(x, -0.26) for x in (-0.3, 0, 0.3)]
TRACKS = [[(0.3, -0.06), (-0.41, -0.06), (-0.41, 0.04), (-0.33, 0.12), (-0.06, 0.12)],
          [(-0.3, -0.46), (0.42, -0.46), (0.465, -0.415), (0.465, 0.03), (0.375, 0.12), (0.06, 0.12)],
          *([(x, y + side * 0.135), (x, y + side * 0.2)] for x, y in SOCKETS for side in (-1, 1))]

copper = Material("#f0a050", metallic=0.55, roughness=0.35)
steel = Material("#dfe3ea", metallic=0.6, roughness=0.3)
black = Material("#1c1e24", roughness=0.4)
white = Material("#ffffff", emission="#505050")


def save(name, shape):
    save_model(FOLDER + name + ".glb", Node("Shape", shape.rotate(x=90)))


def tracks(radius):
    ends = [pair for track in TRACKS for pair in zip(track, track[1:])]
    return join(tube([(*a, 0), (*b, 0)], radius) + sphere(radius, 8).move(*b) for a, b in ends)


def bulb(grown=0):
    outline = spline([(0.058, 0.2), (0.075, 0.26), (0.135, 0.34), (0.14, 0.43), (0.085, 0.505), (0, 0.53)], 4)
    return lathe([(radius and radius + grown, y + grown) for radius, y in outline], 28, crease=180).move(z=-0.13)


def fine_print():
    """Thin tracks and their pads, on both sides of the lamp."""
    half = []
    for i in range(5):
        x, y = 50 + 20 * i, 215 - 9 * i
        half += [svg.line(f"M{x} 45V{y - 40}l20 20h{16 + 4 * i}", "#2fa06c", 4),
                 svg.circle(x, 45, 6, "#e8c070"), svg.circle(x + 36 + 4 * i, y - 20, 6, "#e8c070")]
    return svg.render(512, 560, [svg.rect(0, 0, 512, 560, "#0f6a45"), *half,
                                 svg.element("g", half, transform="translate(512 0) scale(-1 1)")])


def chip():
    legs = join(box(0.15, 0.01, 0.012).move(y=0.026 * i) for i in range(-2, 3)).paint(steel)
    return (box(0.11, 0.15, 0.03, bevel=0.005).paint(black) + legs).move(z=-0.012)


def resistor():
    bands = [cylinder(0.021, 0.012, sides=12).move(y=0.024 * i - 0.024).paint(Material(color))
             for i, color in enumerate(["#d8323c", "#5a3a1c", "#7a3fd0"])]
    barrel = cylinder(0.02, 0.1, bevel=0.008, sides=12).paint(Material("#ecd2a0"))
    return (barrel + join(bands) + cylinder(0.004, 0.17, sides=6).paint(steel)).move(z=-0.02)


board = box(1.08, 1.18, 0.05, bevel=0.02).move(0, 0.02, 0.035).paint(Material(texture=textures.wood(planks=0)))
board += extrude(rounded_rectangle(1.01, 1.11, 0.03), 0.014).move(0, 0.02, 0.007).paint(Material(texture=fine_print()))
board += tracks(0.011).paint(copper) + chip().move(-0.31, 0.37) + resistor().move(0.28, 0.37) + resistor().move(0.36, 0.37)
for x, y in SOCKETS:
    board += cylinder(0.135, 0.012, bevel=0.004, sides=36).rotate(x=-90).move(x, y, -0.006).paint(Material("#e9eef0"))
    board += join(box(0.07, 0.018, 0.09, bevel=0.006).move(x, y + side * 0.143, -0.04) for side in (-1, 1)).paint(copper)
board += join(sphere(0.017, 10).move(x, y) for x in (-0.47, 0.47) for y in (-0.5, 0.54)).paint(steel)
board += box(0.19, 0.075, 0.2, bevel=0.015).move(0, 0.11, -0.1).paint(black)
board += join(torus(0.052, 0.011, sides=18, tube_sides=6).move(0, 0.155 + 0.019 * i, -0.13) for i in range(4)).paint(steel)
filament = [(-0.02, 0.22), (-0.05, 0.38), (-0.025, 0.41), (-0.012, 0.375), (0, 0.41)]
filament = tube([(x, y, -0.13) for x, y in spline(filament, 3)], 0.004, 5)
board += (filament + filament.mirror()).paint(black) + bulb().paint(Material("#e4f2ff", roughness=0.12, alpha=0.5))
save("board", board)
save("current", tracks(0.013).paint(Material("#000000", emission="#ffe98a"))
     + bulb(0.003).paint(Material("#201400", roughness=0.2, emission="#ffd860")))

# A battery lies along y, its plus pole first, and shows its -x side.
battery = cylinder(0.056, 0.15, bevel=0.005).move(y=-0.045).paint(Material("#1f4fd0", roughness=0.3))
battery += cylinder(0.056, 0.085, bevel=0.005).move(y=0.07).paint(Material("#e83030", roughness=0.3))
battery += (cylinder(0.022, 0.03, bevel=0.004).move(y=0.118) + cylinder(0.046, 0.012).move(y=-0.124)).paint(steel)
bar = box(0.012, 0.014, 0.056).move(x=-0.053)
battery += ((bar + bar.rotate(x=90)).move(y=0.07) + bar.move(y=-0.075)).paint(white)
save_model(FOLDER + "battery.glb", Node("Cell", battery))

hum = sound.envelope(sound.lowpass(sound.tone(60, 1.2, "saw", to=240), 900), 0.2, 0.5)
sound.save(FOLDER + "power.ogg", sound.mix(0.4 * hum, (0.3, sound.melody("C5 G5 C6 E6", 0.1, sound.bell))))
buzz = sound.highpass(sound.noise(0.25) * (sound.tone(100, 0.25, "saw") > 0.5), 1500)
sound.save(FOLDER + "crackle.ogg", sound.decay(buzz, 0.07), 0.3)
