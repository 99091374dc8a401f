"""A red rotary telephone, and the sounds of its dial and its line."""
import numpy as np

from kit import *

FOLDER = "sample/bundles/DialTelephone/"
# Each digit's way to the finger stop, which is at STOP degrees anticlockwise from the right.
WAYS = [314, 52, 82, 112, 142, 170, 198, 228, 257, 285]
STOP = -45
HOLE_RING, TILT = 0.225, 18

red = Material("#c4202b", roughness=0.25)
black = Material("#1d1c22", roughness=0.35)
brass = Material("#f0bf55", metallic=0.6, roughness=0.3)
ivory = Material("#fff6e0", emission="#8a8270")
ink = Material("#15131a", roughness=0.9)


def on_circle(radius, degrees):
    return radius * np.cos(np.radians(degrees)), radius * np.sin(np.radians(degrees))


def on_face(shape):
    """From the dial's space on to the slanted front."""
    return shape.rotate(x=TILT).move(0, 0.42, -0.215)


def taper(x, y, z):
    return x * (1 - 0.26 * y), y, 0.22 - (0.22 - z) * (1 - y * np.tan(np.radians(TILT)) / 0.54)


def handset():
    grip = tube(spline([(-0.38, -0.02, 0), (-0.27, 0.055, 0), (0, 0.085, 0), (0.27, 0.055, 0), (0.38, -0.02, 0)]),
                0.05, sides=14)
    cup = lathe([(0.115, -0.1), (0.118, -0.07), (0.1, -0.02), (0.065, 0.03), (0, 0.055)]).paint(red)
    cup += cylinder(0.122, 0.014).move(y=-0.1).paint(brass)
    cup += cylinder(0.1, 0.04, top=0.116, bevel=0.008).move(y=-0.125).paint(black)
    cup = cup.rotate(z=-12).move(0.385, -0.02)
    return grip.paint(red) + cup + cup.mirror()


def cord():
    way = np.array(spline([(-0.47, 0.88, 0.02), (-0.54, 0.6, 0), (-0.52, 0.25, -0.03), (-0.39, 0.09, 0)], 50))
    turns = np.linspace(0, 2 * np.pi * 20, len(way))
    return tube(way + 0.022 * np.stack([np.cos(turns), 0 * turns, np.sin(turns)], -1), 0.008, 4).paint(black)


holes = [on_circle(HOLE_RING, STOP + way) for way in WAYS]

plate = cylinder(0.315, 0.03, bevel=0.008, sides=48).rotate(x=-90).move(z=0.025).paint(black)
plate += disc(0.29, 48).move(z=0.008).paint(ivory)
plate += join(text(str(digit), 0.06, 0.003).move(*hole, 0.006) for digit, hole in enumerate(holes)).paint(ink)
plate += torus(0.31, 0.011, sides=48, tube_sides=8).rotate(x=-90).move(z=0.008).paint(brass)
plate += (tube(spline([(0.32, 0, 0.01), (0.3, 0, -0.028), (0.24, 0.004, -0.03), (0.19, 0.018, -0.026)]), 0.011)
          .rotate(z=STOP - 15).paint(brass))

body = box(0.86, 0.76, 0.54, bevel=0.07, steps=3).move(0, 0.4, -0.05).warp(taper).paint(red)
body += box(0.9, 0.07, 0.6, bevel=0.03).move(0, 0.035, -0.05).paint(black)
fork = cylinder(0.018, 0.16).move(y=0.85) + torus(0.062, 0.014, 90, 270, 10, 8).rotate(x=-90).rotate(y=90).move(y=0.99)
body += (fork.move(0.17, 0, 0.02) + fork.move(-0.17, 0, 0.02)).paint(brass)
body += on_face(plate) + handset().move(0, 0.925, 0.02) + cord()
save_model(FOLDER + "body.glb", Node("Body", body))

wheel = extrude(circle(0.29, 48), 0.008, [circle(0.047, 20, hole) for hole in holes]).paint(black)
wheel += join(torus(0.047, 0.0045, sides=20, tube_sides=5).rotate(x=-90).move(*hole, -0.004) for hole in holes)
wheel += cylinder(0.125, 0.016, bevel=0.006, sides=36).rotate(x=-90).move(z=-0.008)
wheel += disc(0.105).move(z=-0.017).paint(ivory) + handset().scale(0.17, 0.17, 0.03).rotate(z=35).move(z=-0.02)
save_model(FOLDER + "wheel.glb", Node("Disc", wheel.paint(brass)))

svg.save(FOLDER + "panel.png", svg.render(700, 160, [
    svg.rect(3, 3, 694, 154, "#1d1c22", rx=40, stroke="#f0bf55", stroke_width=6),
    svg.rect(26, 24, 480, 112, "#33280f", rx=20)]))
svg.save(FOLDER + "delete.png", svg.render(150, 112, [
    svg.rect(0, 0, 150, 112, "#c4202b", rx=20),
    svg.line("M56 28H120V84H56L26 56Z M72 43L98 69 M98 43L72 69", "#fff6e0", 8)]))


def ratchet(count, gap, pitch):
    return sound.mix(*((i * gap, sound.click(pitch, 0.04)) for i in range(count)))


busy = sound.envelope(sound.tone(480, 0.22) + sound.tone(620, 0.22))
ring = sound.melody("E6 G6 " * 9, 0.045, lambda note: sound.bell(note, 0.6))
sound.save(FOLDER + "turn.ogg", ratchet(9, 0.05, 1300), 0.5)
sound.save(FOLDER + "return.ogg", ratchet(11, 0.025, 2200), 0.5)
sound.save(FOLDER + "busy.ogg", sound.mix(busy, (0.4, busy), (0.8, busy)), 0.5)
sound.save("sample/route/ring.ogg", sound.mix(ring, (1.2, ring)), 0.6)
