"""The portal's archway and the two places it leads to: a terrace at sunset, and a moon.

The archway stands on y = 0 across z = 0; the places lie toward +z. Whatever stood on the near side would be
drawn into the doorway from outside, so nothing but floor and sky is there.
"""
import numpy as np
from PIL import Image, ImageDraw

from kit import *

TERRACE, MOON = "sample/bundles/AnyWhereDoorConfig", "sample/bundles/AnyWhereDoor"
GOLD = Material("#ffc23a", metallic=0.6, roughness=0.32, emission="#3a2400")
MARBLE = Material("#f6e9dc", roughness=0.5, emission="#2c1c18")
SPRING = 1.65  # The height at which the arch begins.


def archway(color, glow):
    stone = Material(texture=textures.stone(color), roughness=0.9)

    def arch(inner, outer, depth):
        return extrude([(outer, 0), *arc(outer, 0, 180, 18, (0, SPRING)), (-outer, 0),
                        (-inner, 0), *arc(inner, 180, 0, 18, (0, SPRING)), (inner, 0)], depth)

    def wedge(angle, outer, depth):
        outline = arc(outer, angle - 9.4, angle + 9.4, 2) + arc(0.58, angle + 9.4, angle - 9.4, 2)
        return extrude(outline, depth, bevel=0.014).move(y=SPRING)

    jamb = join(box(0.26 + 0.06 * (i % 2), 0.27, 0.46, 0.016, 1).move(0.71 + 0.03 * (i % 2), 0.34 + 0.28 * i)
                for i in range(5))
    jamb += box(0.4, 0.2, 0.56, 0.02, 1).move(0.76, 0.1) + box(0.38, 0.07, 0.54, 0.016, 1).move(0.75, SPRING - 0.02)
    blocks = jamb + jamb.mirror() + join(wedge(angle, 0.88, 0.46) for angle in range(10, 180, 20) if angle != 90)
    blocks += wedge(90, 0.98, 0.54) + arch(0.55, 0.82, 0.42) + box(1.3, 0.04, 0.7, 0.012, 1).move(y=0.02)
    light = Material(glow, emission=glow)
    trim = arch(0.535, 0.575, 0.03).move(z=-0.215).paint(light)
    trim += extrude(star(0.085, 0.04, 4), 0.03, bevel=0.005).move(0, SPRING + 0.78, -0.275).paint(light)
    return blocks.project_uvs(0.9).paint(stone) + trim + trim.mirror("z")


def on_circle(shape, radius, angle):
    """Stands a shape on a circle round the terrace's middle, clockwise from straight ahead, facing inward."""
    return shape.move(z=radius).rotate(y=angle).move(z=1.9)


def mosaic():
    rings = [svg.circle(0, 0, 512, "#b9684a")]
    for row, radius in enumerate(range(500, 150, -44)):
        for i in range(32):
            corners = arc(radius, 11.25 * i, 11.25 * i + 11.25, 2) + arc(radius - 44, 11.25 * i + 11.25, 11.25 * i, 2)
            fill = "#1f7f8f" if row in (1, 7) else ("#f3dfc2", "#dfa274")[(i + row) % 2]
            rings.append(svg.polygon(corners, fill, stroke="#a9795c", stroke_width=1.5))
    rose = [svg.circle(0, 0, 148, "#f3dfc2"), svg.polygon(star(144, 70, 16), "#e9a93a"),
            svg.polygon(star(144, 44, 4), "#1f7f8f")]
    return svg.render(1024, 1024, [svg.rect(0, 0, 1024, 1024, "#b9684a"), svg.group(rings + rose, 512, 512)])


def frame(width, height):
    """A gilt frame on two posts, round a picture whose middle is at y = 0."""
    border = extrude(rounded_rectangle(width + 0.14, height + 0.14, 0.03), 0.07,
                     [rounded_rectangle(width, height, 0.005, 1)], bevel=0.015).paint(GOLD)
    back = box(width + 0.06, height + 0.06, 0.03).move(z=0.03)
    post = box(0.07, 1.7, 0.06).move(width / 3, -0.85, 0.075)
    return border + (back + post + post.mirror()).paint(Material("#4a2a1c"))


def terrace():
    floor = disc(3.1, 48).rotate(x=90).move(0, 0.02, 1.9).paint(Material(texture=mosaic(), roughness=0.7))
    column = lathe([(0.2, 0), (0.2, 0.12), (0.14, 0.18), (0.115, 2.5), (0.15, 2.55), (0.2, 2.66), (0.2, 2.72)], 12)
    baluster = lathe([(0.05, 0), (0.03, 0.1), (0.07, 0.26), (0.028, 0.55), (0.05, 0.72)], 6, crease=80)

    def beam(low, high, half):
        profile = [(2.9 - half, low), (2.9 + half, low), (2.9 + half, high), (2.9 - half, high), (2.9 - half, low)]
        return lathe(profile, 36, -120, 120).move(z=1.9)

    marble = join(on_circle(column, 2.9, angle) for angle in (-120, -88, -56, -24, 24, 56, 88, 120))
    marble += join(on_circle(baluster, 2.9, angle) for angle in range(-116, 120, 8))
    marble += beam(0.72, 0.8, 0.08) + beam(2.72, 2.92, 0.2)
    marble += lathe([(0.5, 0), (0.5, 0.1), (0.36, 0.18), (0.33, 0.55), (0.5, 0.66), (0.5, 0.72), (0, 0.72)], 32, crease=20).move(z=2.7)

    pot = lathe([(0.13, 0), (0.22, 0.3), (0.25, 0.36), (0, 0.36)], 12).paint(Material("#c4623a"))
    crown = rock(0.4, 3, 10).move(y=1.25).paint(Material("#3f9a48"))
    crown += join(sphere(0.05, 6).move(z=-0.39).rotate(x=50 * np.sin(i * 1.7), y=i * 40).move(y=1.25)
                  for i in range(9)).paint(Material("#ff9a1f", emission="#502400"))
    tree = pot + cylinder(0.035, 0.7, sides=6).move(y=0.65).paint(Material("#6a4526")) + crown
    trees = join(on_circle(tree, 2.35, angle) for angle in (-104, -68, -36, 30, 104))
    frames = frame(1.6, 0.9).move(0, 1.72, 4.3) + frame(1.2, 0.9).move(y=1.5).rotate(y=65).move(2.1, 0, 2.9)
    return floor + marble.paint(MARBLE) + trees + frames


def sunset(width=3072, height=1536):
    """The whole sky, from the zenith at the top to the nadir."""
    horizon, random = height / 2, np.random.RandomState(3)
    parts = [svg.gradient("sky", "#1d2466", "#27307e", "#35409a", "#5a4fae", "#a75fae", "#f5838a", "#ffd58a"),
             svg.gradient("sea", "#f0a58f", "#4f74b4", "#24508f", "#173a70", "#102a55", "#102a55"),
             svg.rect(0, 0, width, horizon, "url(#sky)")]
    clouds = [svg.element("ellipse", cx=x + dx, cy=y + dy, rx=random.uniform(40, 130), ry=random.uniform(4, 11),
                          fill="#ffd0b8", opacity=0.5)
              for x, y in zip(random.uniform(220, width - 220, 34), random.uniform(horizon - 330, horizon - 80, 34))
              for dx, dy in random.uniform(-1, 1, (3, 2)) * (60, 12)]
    parts.append(svg.glow(clouds, 4))
    x = np.linspace(0, width, 513)
    for color, tall, seed in [("#c9789f", 75, 1), ("#86589c", 42, 2)]:
        phases = np.random.RandomState(seed).uniform(0, 7, 5)
        ridge = sum(np.sin(2 * np.pi * n * x / width + phase) / n ** 0.7 for n, phase in zip((5, 9, 17, 37, 71), phases))
        parts.append(svg.polygon([(0, horizon), *zip(x, horizon - tall * (0.5 + 1.2 * ridge)), (width, horizon)], color))
    return svg.render(width, height, [*parts, svg.rect(0, horizon, width, horizon, "url(#sea)")])


def play_button():
    return svg.render(640, 360, [svg.gradient("g", "#27307e", "#0f1433"), svg.rect(0, 0, 640, 360, "url(#g)"),
                                 svg.circle(320, 180, 80, "none", stroke="#ffffff", stroke_width=10),
                                 svg.polygon([(294, 136), (294, 224), (368, 180)], "#ffffff")])


def starry_panel(turn, seed, size=1024):
    """One side of a cube of night sky, turned from straight ahead; the nebula runs on over the edges."""
    corner, across, down = (quad(2, 2).move(z=1).rotate(*turn).patches[0].points[0, i] for i in (1, 2, 0))
    u, v = np.meshgrid(*[np.linspace(0, 1, size)] * 2)
    ray = corner + u[..., None] * (across - corner) + v[..., None] * (down - corner)
    ray /= np.linalg.norm(ray, axis=-1, keepdims=True)
    waves = np.random.RandomState(5).normal(size=(3, 24)) * np.geomspace(2, 16, 24)
    clouds = np.sin(ray @ waves + np.arange(24)) @ np.geomspace(0.2, 0.04, 24)
    band = np.exp(-(ray @ (0.5, 0.85, -0.1) / 0.35) ** 2)
    glow = np.clip(0.2 + 0.45 * band + 0.45 * clouds, 0, 1)
    shades = np.array([(5, 6, 22), (18, 18, 66), (66, 36, 124), (170, 70, 160), (255, 180, 190)])
    picture = Image.fromarray(np.stack([np.interp(glow, np.linspace(0, 1, 5), c) for c in shades.T], -1).astype(np.uint8))
    pen = ImageDraw.Draw(picture)
    for x, y, bright in np.random.RandomState(seed).uniform(0, 1, (1100, 3)):
        pen.ellipse([x * size, y * size, x * size + 1 + 2 * bright ** 9, y * size + 1 + 2 * bright ** 9],
                    (int(120 + 135 * bright),) * 2 + (255,))
    return picture


def moon():
    dust = Material(texture=textures.stone("#a9a6bd", seed=4), roughness=1)
    ground = disc(6, 40).rotate(x=90).move(0, 0.02, 2.5)
    crater = lathe([(1.25, 0), (1, 0.16), (0.85, 0.14), (0.6, 0.03)], 14).roughen(0.04, 0.5)
    ground += join(crater.scale(size).move(x, 0, z) for x, z, size in [(-0.55, 2.8, 0.5), (1.4, 5, 0.9), (-3, 5, 1), (3, 2, 0.7)])
    ground += join(rock(0.35 + 0.2 * (i % 3), i).move(0, 0.1, 5.6).rotate(y=i * 17 - 102).move(z=2.5) for i in range(13))

    hull = lathe([(0, 0.25), (0.2, 0.3), (0.31, 0.8), (0.3, 1.2), (0.22, 1.55)], 18).paint(Material("#f5f5fa", roughness=0.3))
    fin = extrude([(0.2, 0.35), (0.5, 0), (0.52, 0.45), (0.28, 0.85)], 0.05, bevel=0.01)
    red = (lathe([(0.22, 1.55), (0.12, 1.8), (0, 1.95)], 18) + fin.rotate(y=30).around(3)).paint(Material("#e5402f", roughness=0.3))
    porthole = torus(0.11, 0.025).rotate(x=90).paint(GOLD) + disc(0.11).paint(Material("#7fe0ff", emission="#2a7fa0"))
    rocket = (hull + red + porthole.move(0, 1.1, -0.315)).move(0.45, 0.02, 3.6)
    return ground.project_uvs(2.5).paint(dust) + rocket


def planet():
    bands = svg.render(16, 256, [svg.gradient("b", *["#e9b77a", "#c9783f", "#f6dcae", "#d9975a"] * 3),
                                 svg.rect(0, 0, 16, 256, "url(#b)")])
    ring = extrude(circle(1.9, 48), 0.01, [circle(1.3, 48)]).rotate(x=90).paint(Material("#f0d9b0", emission="#5a4a34"))
    return (sphere(1, 32).paint(Material(texture=bands, roughness=0.9)) + ring).rotate(x=-8, z=20)


save_model(f"{TERRACE}/archway.glb", Node("Archway", archway("#d8c3a2", "#ffcf6b")))
save_model(f"{TERRACE}/terrace.glb", Node("Terrace", terrace()))
save_model(f"{TERRACE}/prize.glb", Node("Prize", extrude(star(0.19, 0.09), 0.07, bevel=0.025).move(y=0.17).paint(GOLD)))
svg.save(f"{TERRACE}/sky.jpg", sunset())
svg.save(f"{TERRACE}/play.jpg", play_button())

window = extrude(circle(0.3, 32), 0.2, [circle(0.23, 32)], bevel=0.02).move(y=2.9).paint(GOLD)
save_model(f"{MOON}/archway.glb", Node("Archway", archway("#79809a", "#6fe3ff") + window))
save_model(f"{MOON}/moon.glb", Node("Moon", moon()))
save_model(f"{MOON}/planet.glb", Node("Planet", planet()))
TURNS = {"ahead": (0, 0), "right": (0, 90), "behind": (0, 180), "left": (0, 270), "above": (-90, 0), "below": (90, 0)}
for seed, (side, turn) in enumerate(TURNS.items()):
    svg.save(f"{MOON}/sky-{side}.jpg", starry_panel(turn, seed))
