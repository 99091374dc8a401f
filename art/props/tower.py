"""A clock tower crowned by an orrery, its tokens and its sounds; and the tiles of the circle of digits."""
from kit import *

FOLDER = "sample/bundles/Tower/"

stone = Material(texture=textures.stone("#b8543c", courses=8), roughness=0.9)
trim = Material("#f4ead6", roughness=0.8)
slate = Material("#27508f", roughness=0.4)
gold = Material("#ffc53d", metallic=0.6, roughness=0.3)
lamp = Material("#402808", emission="#ffc860")
ink = Material("#1b2340")


def save(name, shape):
    save_model(FOLDER + name + ".glb", Node("Shape", shape))


def storey(width, bottom, top):
    """Masonry between corner pillars, under a cornice."""
    height, middle = top - bottom, (top + bottom) / 2
    walls = box(width, height, width).move(y=middle).project_uvs(2.4).paint(stone)
    pillars = box(0.4, height, 0.4, bevel=0.04, steps=1).move(width / 2 - 0.1, middle, width / 2 - 0.1).around(4)
    return walls + (pillars + box(width + 0.6, 0.26, width + 0.6, bevel=0.06, steps=1).move(y=top)).paint(trim)


def arch(width, height, material):
    def outline(grown):
        half = width / 2 + grown
        return [(-half, -grown), (half, -grown), *arc(half, 0, 180, 8, (0, height - width / 2))]
    return extrude(outline(0.1), 0.12).paint(trim) + extrude(outline(0), 0.16).paint(material)


tower = (box(4.6, 0.3, 4.6, bevel=0.06).move(y=0.15) + box(4.1, 0.3, 4.1, bevel=0.06).move(y=0.45)).paint(trim)
tower += storey(3.3, 0.6, 3.4) + storey(2.8, 3.4, 6.2) + storey(3, 6.2, 8.9)
tower += arch(1.2, 2, Material(texture=textures.wood("#6a3a1c"))).move(0, 0.6, -1.65)
tower += join(arch(0.5, 1.5, lamp).move(x, 4.1, -1.4) for x in (-0.5, 0.5)).around(4)
clock = disc(1.02).move(z=-0.06).paint(Material("#fff8e4", emission="#605840"))
clock += torus(1.05, 0.09, tube_sides=6).rotate(x=-90).move(z=-0.05).paint(gold)
clock += box(0.07, 0.2, 0.02).move(0, 0.82, -0.07).around(12, "z").paint(ink)
tower += clock.move(0, 7.55, -1.5)
tower += join(arch(0.9, 1.7, lamp).move(0, 6.7, -1.5).rotate(y=side) for side in (90, 180, 270))
tower += lathe([(2.3, 9.03), (1.3, 9.6), (0.6, 10.3), (0.2, 10.9), (0, 10.9)], 4).rotate(y=45).paint(slate)
tower += (cone(0.22, 0.8, 8).move(1.55, 9.43, 1.55).around(4) + cone(0.22, 0.7, 10).move(y=11)).paint(gold)
tower += sphere(0.42).move(y=11.85).paint(Material("#20b8e8", roughness=0.2, emission="#0b8cb8"))
save("tower", tower)


def orbit(radius, color):
    planet = sphere(0.17, 12).move(x=radius).paint(Material(color, roughness=0.3))
    return torus(radius, 0.05, sides=36, tube_sides=6).paint(gold) + planet


save("inner", orbit(0.75, "#ff6a4a").rotate(x=65))
save("outer", orbit(1.15, "#6be08a").rotate(x=-25, z=25))
for name, length in [("hour", 0.55), ("minute", 0.85)]:
    save(name, (extrude([(0, -0.2), (0.09, 0), (0, length), (-0.09, 0)], 0.03) + sphere(0.08, 10)).paint(ink))

for digit in range(10):
    token = svg.render(128, 128, [
        svg.gradient("gold", "#fff0b8", "#f0b030"),
        svg.circle(64, 64, 60, "url(#gold)", stroke="#9a6410", stroke_width=5),
        svg.text(64, 95, str(digit), 86, "#1b2340", stroke="#1b2340", stroke_width=3)])
    for folder in (FOLDER, "sample/bundles/DigitCircle/"):
        svg.save(f"{folder}{digit}.png", token)
svg.save(FOLDER + "panel.png", svg.render(512, 512, [
    svg.circle(256, 256, 252, "#141c38d0", stroke="#ffc53d", stroke_width=5)]))
svg.save(FOLDER + "round.png", svg.render(256, 256, [
    svg.circle(128, 128, 118, "#ffffff38", stroke="#ffffff", stroke_width=12),
    *(svg.group(svg.line("M-16 -74L0 -56L16 -74", "#ffffff", 8), 128, 128, turn=turn) for turn in range(0, 360, 90))]))

sound.save(FOLDER + "click.ogg", sound.click(), 0.5)
sound.save(FOLDER + "right.ogg", sound.melody("G5 D6", 0.08, lambda note: sound.bell(note, 0.6)), 0.6)
sound.save(FOLDER + "wrong.ogg", sound.envelope(sound.lowpass(sound.tone("D3", 0.35, "square", to="A2"), 1200)), 0.5)
sound.save(FOLDER + "win.ogg", sound.echo(sound.melody("C4 E4 G4 C5 - G4 C4+E5+C5", 0.22, lambda note: sound.bell(note, 2))))
