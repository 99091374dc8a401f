"""A wind-up gramophone with a brass horn, its ratchet and its waltz."""
import numpy as np

from kit import *

FOLDER = "sample/bundles/Gramophone/"

walnut = Material(texture=textures.wood("#8a4a26", planks=0), roughness=0.4)
dark = Material(texture=textures.wood("#4a2616", planks=0, seed=2), roughness=0.45)
brass = Material("#f5bd4a", metallic=0.6, roughness=0.3, two_sided=True)
copper = Material("#d9772e", metallic=0.55, roughness=0.35, two_sided=True)
steel = Material("#d9dde4", metallic=0.6, roughness=0.3)
felt = Material("#1f6b4a", roughness=1)


def horn():
    """Ten petals that flare along +y from the throat."""
    along = np.linspace(0, 1, 13)

    def point(t, degrees):
        bulge = np.sin(np.radians(degrees % 36 * 5))
        radius = (0.045 + 0.09 * t + 0.2 * t ** 4) * (1 + 0.09 * bulge * t ** 3)
        return -radius * np.sin(np.radians(degrees)), 0.46 * t, radius * np.cos(np.radians(degrees))

    petal = surface([[point(t, a) for a in np.linspace(0, 36, 7)] for t in along])
    seam = tube([point(t, 0) for t in along], 0.005, 5) + tube([point(1, a) for a in np.linspace(0, 36, 7)], 0.008, 5)
    throat = cylinder(0.046, 0.01).move(y=0.02).paint(Material("#2a1408"))
    return (petal.paint(brass) + petal.rotate(y=36).paint(copper)).around(5) + seam.around(10).paint(brass) + throat


body = box(0.66, 0.42, 0.56, bevel=0.01).move(y=0.26).paint(walnut)
body += (box(0.76, 0.06, 0.66, bevel=0.02).move(y=0.04) + box(0.73, 0.035, 0.63, bevel=0.015).move(y=0.48)).paint(dark)
post = lathe([(0.035, 0.07), (0.035, 0.1), (0.022, 0.12), (0.027, 0.27), (0.022, 0.42), (0.035, 0.44), (0.035, 0.465)], 12)
posts = (post.paint(brass) + sphere(0.04, 12).paint(brass)).move(0.325, 0, 0.275)
body += (posts + posts.mirror()).around(2)
body += cylinder(0.055, 0.02, bevel=0.006).rotate(x=-90).move(0, 0.265, -0.285).paint(brass)
body += cylinder(0.27, 0.02, sides=40).move(-0.03, 0.507, -0.02).paint(felt)
neck = spline([(0.27, 0.49, 0.24), (0.3, 0.74, 0.27), (0.29, 0.94, 0.3), (0.2, 1.0, 0.23)])
body += tube(neck, np.linspace(0.028, 0.048, len(neck)), 14).paint(brass)
body += horn().rotate(x=-70).rotate(y=36).move(0.207, 0.997, 0.24)
body += tube(spline([(0.275, 0.6, 0.25), (0.27, 0.61, 0.05), (0.2, 0.6, -0.12), (0.13, 0.59, -0.16)]), 0.013).paint(steel)
body += (cylinder(0.04, 0.025, bevel=0.006).rotate(x=-90).move(0.13, 0.59, -0.165)
         + cone(0.008, 0.04).rotate(x=180).move(0.13, 0.545, -0.165)).paint(steel)
save_model(FOLDER + "body.glb", Node("Body", body))

grooves = svg.render(384, 384, [
    svg.rect(0, 0, 384, 384, "#141318"),
    *(svg.circle(192, 192, radius, "none", stroke="#3a3944", stroke_width=2) for radius in range(88, 188, 11)),
    svg.circle(192, 192, 72, "#d8323c"), svg.path("M120 192A72 72 0 0 1 264 192Z", "#fff0cf")])
record = cylinder(0.25, 0.008, sides=40).paint(Material("#141318"))
record += disc(0.25, 40).rotate(x=90).move(y=0.005).paint(Material(texture=grooves, roughness=0.35))
save_model(FOLDER + "record.glb", Node("Disc", record + cylinder(0.008, 0.05).paint(steel)))

# The crank's origin is level with its knob, so that the knob circles it on the screen from any side.
crank = (box(0.04, 0.19, 0.016, bevel=0.007).move(0, 0.075, 0.03) + sphere(0.032, 14).move(z=0.035)).paint(steel)
knob = lathe([(0, 0), (0.02, 0), (0.024, 0.008), (0.046, 0.025), (0.044, 0.043), (0.028, 0.055), (0, 0.06)], 18)
crank += knob.rotate(x=-90).move(0, 0.15, 0.025).paint(Material("#fff0cf", roughness=0.3))
head = [arc(radius, angle, angle, 1)[0] for radius, angle in [(0.192, -130), (0.15, -160), (0.108, -130)]]
arrow = extrude(arc(0.166, 62, -130, 24) + head + arc(0.134, -130, 62, 24), 0.008).move(z=0.04)
save_model(FOLDER + "crank.glb", Node("Arm", crank), Node("Arrow", arrow.paint(Material(emission="#303030"))))

waltz = sound.mix(
    sound.melody("E5 - G5 C6 - B5 A5 - F5 D5 - F5 B5 - A5 G5 F5 D5 C5+E5", 0.24, sound.bell),
    0.5 * sound.melody("C3 E4+G4 E4+G4 " * 2 + "F3 F4+A4 F4+A4 D3 F4+A4 F4+A4 " + "G3 D4+F4 D4+F4 " * 2 + "C3+G3", 0.24))
sound.save(FOLDER + "waltz.ogg", sound.bandpass(waltz + 0.012 * sound.noise(len(waltz) / sound.RATE), 180, 4200))
sound.save(FOLDER + "wind.ogg", sound.mix(*((i * 0.07, sound.click(1500 - i % 2 * 400, 0.07)) for i in range(12))), 0.5)
