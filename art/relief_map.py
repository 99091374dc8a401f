"""A relief map of an island, one unit square, and a radio: the models of two media templates."""
import numpy as np
from kit import *

STEPS = 36
ZONES = [(0.022, "#f0dca4"), (0.06, "#7cc05a"), (0.1, "#4f9a4c"), (0.155, "#9a938c"), (1, "#f7f9fc")]
HILLS = [(-0.12, 0.12, 0.13, 0.17), (0.1, 0.17, 0.11, 0.1), (0.02, -0.02, 0.33, 0.07), (0.24, -0.16, 0.1, 0.035),
         (-0.22, -0.14, 0.12, 0.025)]


def height(x, z):
    hills = sum(top * np.exp(-((x - at_x) ** 2 + (z - at_z) ** 2) / width ** 2) for at_x, at_z, width, top in HILLS)
    return hills * (1 + 0.1 * np.sin(31 * x + 9 * z) * np.cos(27 * z)) - 0.008


def land():
    lines = np.linspace(-0.46, 0.46, STEPS + 1)
    corner = lambda i, j: (lines[i], height(lines[i], lines[j]), lines[j])
    facets = np.array([[corner(i + di, j + dj) for di, dj in half] for i in range(STEPS) for j in range(STEPS)
                       for half in (((0, 0), (0, 1), (1, 1)), ((0, 0), (1, 1), (1, 0)))])
    facets = facets[facets[:, :, 1].max(1) > 0.01]
    zones = np.searchsorted([top for top, _ in ZONES], facets[:, :, 1].mean(1))
    return join(Shape.of(facets[zones == i], facets[zones == i][:, :, ::2]).flat().paint(Material(color, roughness=0.9))
                for i, (_, color) in enumerate(ZONES))


def pin(x, z, color):
    marker = cone(0.018, 0.06, 12).rotate(x=180).move(y=0.03) + sphere(0.024, 12).move(y=0.07)
    return marker.move(x, height(x, z), z).paint(Material(color, roughness=0.35))


def island():
    timber = Material(texture=textures.wood(size=128), roughness=0.8)
    trail = [(x, height(x, z) + 0.002, z) for x, z in spline([(-0.24, -0.16), (-0.08, -0.2), (0.02, -0.08), (0.24, -0.16)], 7)]
    return (box(0.96, 0.012, 0.96).move(y=0.006).paint(Material("#2aa5d0", roughness=0.3))
            + box(1, 0.03, 0.03, bevel=0.006).move(0, 0.015, 0.485).around(4).paint(timber) + land()
            + join(sphere(0.006, 6).move(*point) for point in trail).paint(Material("#fff6e8"))
            + pin(-0.24, -0.16, "#ffc53d") + pin(0.24, -0.16, "#e8505b"))


def radio():
    cream, brass = Material("#fff3dc"), Material("#ffc53d", metallic=0.6, roughness=0.35)
    grille = join(box(0.2, 0.008, 0.01).move(-0.1, 0.07 + 0.022 * i, -0.092) for i in range(8))
    knobs = join(cylinder(0.028, 0.03, bevel=0.006).rotate(x=90).move(x, 0.09, -0.095) for x in (0.075, 0.165))
    return (box(0.5, 0.3, 0.17, bevel=0.04).move(y=0.15).paint(Material("#2a9d9b", roughness=0.4))
            + box(0.43, 0.23, 0.02, bevel=0.008).move(0, 0.15, -0.078).paint(cream)
            + box(0.15, 0.06, 0.01).move(0.12, 0.2, -0.088).paint(Material("#ffd977", emission="#b07a1c"))
            + (grille + knobs + tube([(0.17, 0.29, 0), (0.04, 0.56, 0)], 0.005)).paint(brass))


save_model("sample/bundles/reliefmap/island.glb", Node("Island", island()))
save_model("sample/bundles/radio/radio.glb", Node("Radio", radio()))

points = [svg.group(svg.path("M0 -96 L-20 -20 L0 0Z", lit) + svg.path("M0 -96 L20 -20 L0 0Z", shaded), 128, 128, size, turn)
          for turn, size, lit, shaded in [*((45 + 90 * i, 0.65, "#e9c46a", "#c99a2e") for i in range(4)),
                                          *((90 * i, 1, "#46648c", "#263a52") for i in (1, 2, 3)), (0, 1, "#f2706f", "#c7373f")]]
svg.save("sample/bundles/reliefmap/compass.png", svg.render(256, 256, [
    svg.circle(128, 128, 116, "#fff6e8", stroke="#ffc53d", stroke_width=14), *points, svg.circle(128, 128, 9, "#ffc53d")]))
